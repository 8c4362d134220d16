// The checks over a whole request before any block is examined: the number of
// blocks, the tickets, the write access for the PDF files, and the agreement of
// every further block with the first (recipient's Land, header version, a field).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/Composite.h"
#include "frame/steps/StepTypeName.h"

namespace tarq::wru2 {

// A header value of a block, as `&WRUDaten::getHeaderVersion`.
using HeaderWert = std::function<std::string(const WRUDaten&)>;

class CheckMaxNumSammeldaten : public LeafStep<IProcessingStep> {
public:
    CheckMaxNumSammeldaten(std::uint32_t maximum, std::int32_t fehlernummer)
        : maximum_(maximum), fehlernummer_(fehlernummer) {}
    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;

private:
    std::uint32_t maximum_;
    std::int32_t fehlernummer_;
};

class CheckNutzdatenTickets : public LeafStep<IProcessingStep> {
public:
    // The characters that file names may not hold.
    static constexpr std::string_view kUnzulaessigeZeichen = "<>?\":|\\/*";

    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
};

// Probes that the PDF files of a print can be written. A ticket goes into a probe
// name only when it is fit for a file name: none of the characters above, no "..",
// no control character.
class CheckPrintWriteAccess : public LeafStep<IProcessingStep> {
public:
    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
};

class CheckSammeldaten : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons);
    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
    unsigned isNamed(const std::string& name) const override;

private:
    std::unique_ptr<NutzdatenComparisons> comparisons_;
};

class CompareContent : public LeafStep<INutzdatenComparison> {
public:
    CompareContent(std::string name, HeaderWert wert, ResultCode code)
        : name_(std::move(name)), wert_(std::move(wert)), code_(code) {}
    ResultCode compare(const ProcessingContext& context, const WRUDaten& first, const WRUDaten& further) override;

private:
    std::string name_;
    HeaderWert wert_;
    ResultCode code_;
};

class CompareFeldwert : public LeafStep<INutzdatenComparison> {
public:
    // Named "Unterschiedliche Feldwerte in " + the field's path.
    CompareFeldwert(WRUIdentifier feld, ResultCode code);
    CompareFeldwert(WRUIdentifier feld, ResultCode code, std::string name)
        : feld_(std::move(feld)), code_(code), name_(std::move(name)) {}
    ResultCode compare(const ProcessingContext& context, const WRUDaten& first, const WRUDaten& further) override;

private:
    WRUIdentifier feld_;
    ResultCode code_;
    std::string name_;
};

class CompareBundesland : public LeafStep<INutzdatenComparison> {
public:
    explicit CompareBundesland(ResultCode code) : code_(code) {}
    ResultCode compare(const ProcessingContext& context, const WRUDaten& first, const WRUDaten& further) override;

private:
    ResultCode code_;
};

}  // namespace tarq::wru2
