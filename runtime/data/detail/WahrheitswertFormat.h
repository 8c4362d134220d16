// What the checkbox and yes/no formats share: their type name, the yes text and,
// for yes/no, the no text, published to the metadata with the lengths of the texts.
#pragma once

#include "runtime/data/IFormatDefinition.h"

#include <optional>
#include <string>

namespace mirtakrules_51_0::detail {

class WahrheitswertFormat : public IFormatDefinition {
public:
    const boost::any& getMetaInfo(const std::string& schluessel) const override;
    // Such a field shows nothing when it holds no value.
    std::string getText(const IMetaDataValidierung* metadaten,
                        const DarstellungsInformation* darstellung) const override;

protected:
    // Null texts read as empty; without a no text only the yes text counts.
    WahrheitswertFormat(const char* typName, const char* wahrWert, std::optional<const char*> falschWert);

    std::string wahrWert_;
    std::string falschWert_;

private:
    boost::any typName_;
    boost::any wahrWertWert_;
    boost::any falschWertWert_;
    boost::any minLaenge_;
    boost::any maxLaenge_;
};

}  // namespace mirtakrules_51_0::detail
