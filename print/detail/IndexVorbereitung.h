// Prepares a block for printing when the data type declares index fields on
// repeated containers: missing index values get their defaults, and every value
// is re-keyed so that such containers' occurrences follow their index order.
#pragma once

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}

namespace tarq::wru2 {
class WRUDaten;
}

namespace tarq::pemo::detail {

// Leaves the block as it is when no container declares index fields. Index values
// of type "Zahl" that are not whole numbers and values with fewer indices than
// their container's depth throw (boost::bad_lexical_cast, std::out_of_range).
void bereiteIndexFelderVor(wru2::WRUDaten& block, const mirtakrules_51_0::IMetaDatenartVZApp& metadaten);

}  // namespace tarq::pemo::detail
