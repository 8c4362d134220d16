// Free accessors that read single metadata keys or ask the validation view, for the
// payload writer, the formal check, the check-run data store and the rule interface.
// The key readers throw boost::bad_any_cast when the value is absent or of another
// type.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IMetaDatenartVZApp;
class IMetaFeld;
struct IMetaDataValidierung;

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& metadaten);
std::string getAnhaengeVersion(const IMetaDatenartVZApp& metadaten);
std::string getDVLNamespace(const IMetaDatenartVZApp& metadaten);
std::string getQXMLRootElementName(const IMetaDatenartVZApp& metadaten);
std::string getQXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& metadaten);
bool isQXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& metadaten);
bool isTransientField(const IMetaFeld& feld);

std::string getUniqueNameKopie(const std::string& pfad, const IMetaDataValidierung& validierung);
// A text beginning with "/" is a path and is turned into its unique name first;
// -2 when no sub-area maximum is known.
int maxUsbFuerPfad(const std::string& name, const IMetaDataValidierung& validierung);
// Element `ebene` (from 0) of the field's "MaxIndices"; std::out_of_range outside.
long maxIndexFuerEbene(const std::string& uniqueName, int ebene, const IMetaDataValidierung& validierung);
bool hatUsbIndexFelder(const IMetaDataValidierung& validierung);
// Whether the field's format is a number format itself; a format derived from it
// is not, nor is a missing one.
bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& validierung);
// The value of a value-table column (`spalte`) for a code, from the field's text
// format; "" when the format has none or is no text format.
std::string formatDefinitionAbfrage(const IMetaDataValidierung& validierung, const std::string& uniqueName,
                                    const std::string& code, const std::string& spalte);

}  // namespace mirtakrules_51_0
