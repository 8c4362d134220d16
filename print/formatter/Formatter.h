// Field formatters: turn a payload field's value into its printed text and the
// text printed beside its Kennzahl, chosen by the field's format name through the
// process-wide registry.
#pragma once

#include <map>
#include <string>

#include "host/BaseObject.h"
#include "host/DataField.h"
#include "host/FormatState.h"
#include "host/IPrintDaten.h"

namespace tarq::print2::businesslogic::formatter {

// What a formatter is given for one call; nothing here is owned but the tax year.
class FieldContext {
public:
    FieldContext(const DataField& field, const FormatState& state, const plugin2::iface::IPrintDaten* daten);
    virtual ~FieldContext() = default;

    const DataField& dataField;
    const FormatState& formatState;
    std::string veranlagungszeitraum;
    const plugin2::iface::IPrintDaten* printDaten;
};

class Formatter : public BaseObject {
public:
    ~Formatter() override = default;
    // Returns the printed value; stores the Kennzahl text in `kennzahlText` when
    // it is not null (each formatter says whether it stores one).
    virtual std::string format(const FieldContext& context, std::string* kennzahlText) const = 0;
};

class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

class StringFormatter : public DefaultFormatter {};

class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
    static std::string formatiereFlaeche(const std::string& value);
    static std::string formatiereCent(const std::string& value);
    static std::string ersetzeDezimalpunkt(const std::string& value);
};

class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

class JaFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

class JaNeinFormatter : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

class DatumBereichFormatter : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

class VordefiniertFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

class EnumerationFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override;
};

// Every byte outside 0 to 9 removed.
std::string extrahiereZiffern(const std::string& text);

class FormatterRegistry {
public:
    static const FormatterRegistry& getInstance();
    // The formatter of exactly that name; an unknown name logs and gives the
    // default formatter. The registry keeps ownership.
    const Formatter* getFormatter(const std::string& formatName) const;

private:
    FormatterRegistry();
    BaseIntrusivePtr<Formatter> default_;
    std::map<std::string, BaseIntrusivePtr<Formatter>> formatters_;
};

}  // namespace tarq::print2::businesslogic::formatter
