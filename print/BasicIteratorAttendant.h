// The common iterator attendant of the print classes: fills the print context of
// every field (printed value and Kennzahl text through the field formatters,
// Sachbereich, Kennzahl, receipt mark, spacing before a block's first field) and
// keeps the current form, sub-area and repetition area in the local variables.
#pragma once

#include <string>

#include "host/BaseObject.h"
#include "host/DataField.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatState.h"
#include "host/FormatStateVariables.h"
#include "host/IteratorAttendant.h"

namespace tarq::print2 {

class BasicIteratorAttendant : public IteratorAttendant {
public:
    BasicIteratorAttendant() = default;
    ~BasicIteratorAttendant() override = default;

    // A block begins: its first field gets the extra spacing.
    void beginIteration(FormatState& state) override;
    // The engine's field hook; the context is filled by `befuelleContext`.
    void processDataField(FormatState& state, FormatTemplateInstanceAbstract* instance, DataField& field) final {
        befuelleContext(state, instance, field);
    }
    void setVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance, int vordruck) override;
    void setUntersachbereich(FormatState& state, FormatTemplateInstanceAbstract* instance, int usb) override;
    // A repetition area begins: its first field gets the extra spacing too.
    void setMziBereich(FormatState& state, FormatTemplateInstanceAbstract* instance, int mzi) override;

    // Writes the field's output variables into the local store.
    virtual void befuelleContext(FormatState& state, FormatTemplateInstanceAbstract* instance, DataField& field);
    // The printed value and the Kennzahl text by the formatter of the field's format.
    virtual void formatiereFeld(FormatState& state, const DataField& field, std::string& wert,
                                std::string& kennzahlText);
    // The legal-form text of the field's value.
    virtual std::string getRechtsformText(BaseIntrusivePtr<DataField> field);
    // The religion text of the field's value for the tax year; a free-text
    // religion is taken from its companion field. Empty without a data-set service.
    virtual std::string getReligionText(FormatState& state, BaseIntrusivePtr<DataField> field, int jahr);

    // The store of the scope; false, with a level-4 line, without one.
    static bool getVariablen(const FormatState& state, int scope, FormatStateVariables*& variablen);
    // The engine's data-set service of the block; false, with a level-4 line, without one.
    static bool getDataSetService(const FormatState& state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service);
    // The local "export.meta.veranlagungszeitraum", or empty.
    static std::string getVeranlagungszeitraum(const FormatState& state);
    static void setzeAbstandVorErstemFeld(FormatStateVariables& variablen);
};

}  // namespace tarq::print2
