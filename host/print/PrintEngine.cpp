/*
 * Renders one block in two phases, held together by a Run object that lives for a single call.
 * First it seeds the variables, creates the attendants, runs the fixation and walks the form data,
 * feeding boxes into a page flow. Once the flow is finished and the page count is known, the
 * output list's layouts are added to the pages and everything is drawn on the canvas. Conditions,
 * attendants and text expansion all work on the same FormatState, so contexts and text variables
 * must be opened and closed in matching order. PrintEngine::render wraps this and turns three
 * kinds of exception into result codes.
 */
#include "host/print/PrintEngine.h"

#include <charconv>
#include <memory>

#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatConditionalAssignmentPredicate.h"
#include "host/FormatFixationExternalClass.h"
#include "host/FormatState.h"
#include "host/IControlData.h"
#include "host/IPrintDaten.h"
#include "host/IteratorAttendant.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "host/SimplyTypedMap.h"
#include "host/print/PdfResultCodes.h"
#include "host/print/WinAnsi.h"
#include "host/print/detail/EngineLog.h"
#include "host/print/detail/PageLayout.h"
#include "host/print/detail/PdfCanvas.h"
#include "host/print/detail/TextResolver.h"

namespace tarq::print2::engine {

namespace {

using formatting::finder::FormatConditionalAssignmentPredicate;
using namespace detail;

// The engine's own renderer component names the attendants it uses, in order.
constexpr const char* kRendererClass = "FormatTemplateRendererIndexed";
// Variable of the renderer component whose value is a comma-separated list of component names.
constexpr const char* kRendererComponents = "benutzeKomponenten";

// The engine's own conditions.
constexpr const char* kAlwaysTrue = "Bedingung_istWahr";
constexpr const char* kIsSet = "Bedingung_istGesetzt";
constexpr const char* kHasValue = "Bedingung_variablenWert";

// Gives the attendants a template object for the current form; it carries nothing but the form's
// name. walkForm keeps it on its stack.
class FormInstance : public FormatTemplateInstanceAbstract {
public:
    explicit FormInstance(const std::string& name) : template_(name) {}
    const FormatTemplate* getTemplate() const override { return &template_; }

private:
    FormatTemplate template_;
};

// Empty pieces are dropped, so a stray comma does not make createAttendants look for a component
// without a name.
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    PrintUtil_splitStringX(text, ',', names);
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (!name.empty()) {
            kept.push_back(name);
        }
    }
    return kept;
}

// One rendering of one block: its state lives exactly as long as the call.
class Run {
public:
    Run(const PrintTemplate& t, const ObjectFactory& factory, const EngineSettings& settings,
        plugin2::iface::IPrintDaten& block, const plugin2::iface::IControlData* control)
        : t_(t),
          factory_(factory),
          settings_(settings),
          block_(block),
          control_(control),
          resolver_(state_, exports_, templateGlobals_),
          builder_(canvas_, resolver_) {}

    // The order matters. The fixation receives the state with the seeded variables and the data
    // service, the flow needs the data area's measures, and furnish() needs the page count, which
    // is not known before finish(). Forms are numbered from 1 for the attendants.
    std::vector<unsigned char> render() {
        seedVariables();
        createAttendants();
        fixate();
        area_ = findDataArea();
        flow_ = std::make_unique<FlowLayout>(area_);
        for (std::size_t i = 0; i < t_.forms.size(); ++i) {
            walkForm(t_.forms[i], static_cast<int>(i) + 1);
        }
        std::vector<Page> pages = flow_->finish();
        furnish(pages);
        draw(pages);
        return canvas_.save();
    }

private:
    FormatStateVariables& global() { return state_.global(); }

    // The template's globals go in before the engine's own, so for a name used by both the
    // engine's value is the later one. templateGlobals_ keeps the template's texts for the
    // resolver.
    void seedVariables() {
        for (const Variable& v : t_.globalVariables) {
            global().setStringVariable(v.name, v.value);
            templateGlobals_[v.name] = v.value;
        }
        global().setStringVariable(kVarBetriebsmodus, std::to_string(settings_.betriebsmodus));
        global().setStringVariable(kVarEngineVersion, settings_.version);
        // Without control data the run counts as live printing.
        const bool preview = control_ != nullptr && control_->isVorschau() != 0;
        global().setIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), preview ? kPrintModePreview : kPrintModeLive);
        global().setStringVariable(kVarVeranlagungszeitraum, t_.rootAttribute("wr-veranlagungszeitraum"));
        // Registered in the state for the print classes and also kept here, because walkField
        // looks up its fields through it.
        service_ = new DataSetServiceTARQDataImpl(&block_);
        state_.registerService(DataSetServiceTARQDataImpl::getDataSetServiceName(), service_);
    }

    // An exact name match wins wherever it stands in the list; the type counts only when no name
    // fits. With "a" of type "pdf" first and "swhersteller" second, the setting "swhersteller"
    // picks the second. Of the spellings, "pdf" and "PDF" are accepted but not "Pdf". Null means
    // that no attendants are created.
    const Configuration* chooseConfiguration() const {
        for (const Configuration& c : t_.configurations) {
            if (c.name == settings_.configuration) {
                return &c;
            }
        }
        for (const Configuration& c : t_.configurations) {
            if (c.typ == "pdf" || c.typ == "PDF") {
                return &c;
            }
        }
        return nullptr;
    }

    // Creates a print class by name and checks that it can play the wanted role. Both failures are
    // template errors, since the class name comes from the template.
    template <class T>
    BaseIntrusivePtr<T> create(const std::string& className, const char* role) const {
        BaseIntrusivePtr<BaseObject> object = factory_.createObject(className);
        if (!object) {
            throw TemplateError("Druckvorlage: Klasse '" + className + "' (" + role + ") ist nicht registriert");
        }
        auto* typed = dynamic_cast<T*>(object.get());
        if (typed == nullptr) {
            throw TemplateError("Druckvorlage: Klasse '" + className + "' taugt nicht als " + role);
        }
        // The reference count of an intrusive pointer lives in the object, so a second one made
        // from the raw pointer shares ownership with the first.
        return BaseIntrusivePtr<T>(typed);
    }

    // Builds the attendants in the order in which the renderer component lists them; the hooks run
    // in that same order later. A listed name that the configuration does not define stops the
    // run.
    void createAttendants() {
        const Configuration* configuration = chooseConfiguration();
        if (configuration == nullptr) {
            return;
        }
        for (const Component& renderer : configuration->components) {
            if (renderer.className != kRendererClass) {
                continue;
            }
            for (const Variable& v : renderer.variables) {
                if (v.name != kRendererComponents) {
                    continue;
                }
                for (const std::string& name : splitNames(v.value)) {
                    const Component* component = configuration->findComponent(name);
                    if (component == nullptr) {
                        throw TemplateError("Druckvorlage: Komponente '" + name + "' ist in der Konfiguration '" +
                                            configuration->name + "' nicht definiert");
                    }
                    auto attendant = create<IteratorAttendant>(component->className, "Iterator-Begleiter");
                    // Name and settings have to be in place before configure(), which is called
                    // once per attendant.
                    attendant->setComponentName(component->name);
                    for (const Variable& setting : component->variables) {
                        attendant->setConfigVariable(setting.name, setting.value);
                    }
                    attendant->configure();
                    attendants_.push_back(attendant);
                }
            }
            // The first renderer component decides; further ones of the same class are not looked
            // at.
            return;
        }
    }

    // Runs the template's fixation class, if it has one, before any form is walked. What it puts
    // into exports_ is open to the resolver from then on.
    void fixate() {
        if (!t_.fixation) {
            return;
        }
        auto fixation = create<FormatFixationExternalClass>(t_.fixation->className, "Fixierungsklasse");
        SimplyTypedMap parameters;
        for (const Variable& p : t_.fixation->parameters) {
            parameters.setStringVariable(p.name, p.value);
        }
        fixation->fixate(state_, BaseIntrusivePtr<BaseObject>(), parameters, exports_);
        fixation->fixationHook();
        for (const std::string& name : t_.fixation->exportVariables) {
            if (!exports_.hasVariable(name)) {
                // A missing export is logged and rendering goes on.
                engineLog(3, "Die Fixierung hat die Exportvariable " + name + " nicht geliefert");
            }
        }
    }

    // Takes the first data area found, looking through the output list's layouts before those of
    // the forms, and falls back to a default DataArea. Only the top-level elements of
    // unconditional layouts are searched: a conditional layout keeps its elements in its
    // alternatives, so its own list is empty.
    DataArea findDataArea() const {
        std::vector<std::string> refs;
        for (const OutputEntry& entry : t_.outputs) {
            refs.push_back(entry.layoutRef);
        }
        for (const Form& form : t_.forms) {
            refs.push_back(form.layoutRef);
        }
        for (const std::string& ref : refs) {
            const Layout* layout = t_.findLayout(ref);
            if (layout == nullptr) {
                continue;
            }
            for (const LayoutElement& e : layout->elements) {
                if (e.elementClass == ElementClass::DataArea) {
                    return DataArea::of(e);
                }
            }
        }
        return DataArea();
    }

    // Three conditions are decided here through the resolver; any other name is a class made by
    // the factory. A parameter that is absent reads as empty text. With varname "x" and
    // varstringwert "1", the comparison holds for the text "1" but not for "01".
    bool holds(const Condition& condition) {
        const auto parameter = [&](const char* key) {
            const auto it = condition.parameters.find(key);
            return it == condition.parameters.end() ? std::string() : it->second;
        };
        if (condition.className == kAlwaysTrue) {
            return true;
        }
        if (condition.className == kIsSet) {
            return !resolver_.variable(parameter("varname")).empty();
        }
        if (condition.className == kHasValue) {
            return resolver_.variable(parameter("varname")) == parameter("varstringwert");
        }
        // One predicate object per class serves all conditions of that class in this run, so the
        // parameters must be set again before each evaluation.
        auto& predicate = conditions_[condition.className];
        if (!predicate) {
            predicate = create<FormatConditionalAssignmentPredicate>(condition.className, "Bedingung");
        }
        predicate->setParameters(condition.parameters);
        return predicate->evaluate(state_);
    }

    // The elements to print of a layout: a conditional one's first alternative that holds.
    const std::vector<LayoutElement>* select(const std::string& ref) {
        // Null means that nothing is printed: the reference is empty or unknown, or no alternative
        // holds. An alternative that holds but has no elements still ends the search, with an
        // empty list.
        const Layout* layout = ref.empty() ? nullptr : t_.findLayout(ref);
        if (layout == nullptr) {
            return nullptr;
        }
        if (!layout->conditional) {
            return &layout->elements;
        }
        for (const Alternative& alternative : layout->alternatives) {
            if (holds(alternative.condition)) {
                return &alternative.elements;
            }
        }
        return nullptr;
    }

    // Fills the document's information entries and makes no box. The texts are expanded with the
    // variables as they stand at this moment.
    void documentInfo(const LayoutElement& e) {
        canvas_.setInfo(resolver_.expand(e.text("titel")), resolver_.expand(e.text("autor")),
                        resolver_.expand(e.text("thema")));
    }

    // Appends a layout's elements to the page flow. The extra space is offered with each element
    // until add() returns true, and is 0 from then on, so it is used up once per layout. If the
    // first element yields false and the second true, the third gets no extra space.
    void flowLayout(const std::string& ref, double spaceBefore = 0) {
        const std::vector<LayoutElement>* elements = select(ref);
        if (elements == nullptr) {
            return;
        }
        for (const LayoutElement& e : *elements) {
            if (e.elementClass == ElementClass::Document) {
                documentInfo(e);
                continue;
            }
            if (flow_->add(builder_.build(e, flow_->width()), spaceBefore)) {
                spaceBefore = 0;
            }
        }
    }

    // Puts the node's texts into the local state for the print classes and on the resolver's stack
    // for text expansion. The caller opens a context first and calls popTexts() afterwards.
    void seed(const FormNode& node) {
        FormatStateVariables& local = state_.local();
        for (const Variable& v : node.textVariables) {
            local.setStringVariable(v.name, v.value);
        }
        resolver_.pushTexts(node.textVariables);
    }

    // Brackets one form with setVordruck and endVordruck; the form's own layout is printed after
    // the first and before its blocks.
    void walkForm(const Form& form, int number) {
        FormInstance instance(form.name);
        instance_ = &instance;
        for (auto& a : attendants_) {
            a->setVordruck(state_, instance, number);
        }
        flowLayout(form.layoutRef);
        for (const FormNode& block : form.blocks) {
            walkBlock(block);
        }
        for (auto& a : attendants_) {
            a->endVordruck(state_, instance, number);
        }
        // It points at a local of this function, so it must not outlive the call.
        instance_ = nullptr;
    }

    // The block's variables are set before beginIteration and removed after endIteration, so both
    // hooks run with them in place. The block's layout comes before its children. Nesting
    // recurses; parseTemplate bounds the depth by refusing XML that is nested too deeply.
    void walkBlock(const FormNode& node) {
        state_.openBlockContext();
        seed(node);
        for (auto& a : attendants_) {
            a->beginIteration(state_);
        }
        flowLayout(node.layoutRef);
        for (const FormNode& child : node.children) {
            switch (child.kind) {
                case FormNode::Kind::Block: walkBlock(child); break;
                case FormNode::Kind::Field: walkField(child); break;
                case FormNode::Kind::StaticContent:
                    // Static content gets its own variables and layout but no attendant hook.
                    state_.openLocalContext();
                    seed(child);
                    flowLayout(child.layoutRef);
                    resolver_.popTexts();
                    break;
            }
        }
        for (auto& a : attendants_) {
            a->endIteration(state_);
        }
        resolver_.popTexts();
        state_.closeBlockContext();
    }

    void walkField(const FormNode& node) {
        BaseIntrusivePtr<DataField> field;
        // A field that the block's data do not contain is skipped entirely: no context, no hooks
        // and no layout.
        if (!service_->findDataField(node.id, field) || !field) {
            return;
        }
        state_.openLocalContext();
        seed(node);
        if (!node.zeilennummer.empty()) {
            state_.local().setStringVariable(kVarZeilennummer, node.zeilennummer);
        }
        // The hooks run before the layout, because an attendant may still set variables that the
        // layout or spaceBeforeField() reads.
        for (auto& a : attendants_) {
            a->processDataField(state_, instance_, *field);
        }
        flowLayout(node.layoutRef, spaceBeforeField());
        resolver_.popTexts();
    }

    // The spacing an attendant asked for before this field, in millimetres.
    double spaceBeforeField() {
        const FormatStateVariables& local = state_.local();
        std::string text;
        if (!local.holdsVariable(kVarPlatzDavor) || !local.getStringVariable(kVarPlatzDavor, text)) {
            return 0;
        }
        double mm = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), mm);
        // The whole text must be a number above 0 and below 100; anything else means no extra
        // space. "5" gives 5 mm converted to points, while "5mm", "5,5", "-2" and "100" give 0.
        return ec == std::errc() && ptr == text.data() + text.size() && mm > 0 && mm < 100 ? mmToPt(mm) : 0;
    }

    // Adds the output list's layouts to the finished pages. Page number and page count are set as
    // global variables before a layout is selected, so conditions can depend on them.
    void furnish(std::vector<Page>& pages) {
        state_.openLocalContext();
        const int count = static_cast<int>(pages.size());
        global().setStringVariable(kVarSeitengesamt, std::to_string(count));
        for (int n = 1; n <= count; ++n) {
            Page& page = pages[static_cast<std::size_t>(n) - 1];
            global().setStringVariable(kVarSeitennummer, std::to_string(n));
            for (const OutputEntry& entry : t_.outputs) {
                // An entry without a range prints on all pages. With "2-" and three pages it
                // prints on pages 2 and 3.
                if (entry.range && !entry.range->covers(n, count, page.hasFormData)) {
                    continue;
                }
                // Pushed before select(), so that the conditions of the entry's layout can see the
                // entry's own variables.
                resolver_.pushTexts(entry.variables);
                if (const std::vector<LayoutElement>* elements = select(entry.layoutRef)) {
                    placeOnPage(*elements, page, n, count);
                }
                resolver_.popTexts();
            }
        }
    }

    // An element with "y" goes to that height; one without goes directly below the element placed
    // before it, starting at the top of the data area. With a top of 100 and two boxes 20 high
    // without "y", they are placed at 100 and 120. An element's own range applies in addition to
    // that of its output entry.
    void placeOnPage(const std::vector<LayoutElement>& elements, Page& page, int n, int count) {
        double stack = area_.top;
        for (const LayoutElement& e : elements) {
            if (e.range && !e.range->covers(n, count, page.hasFormData)) {
                continue;
            }
            if (e.elementClass == ElementClass::Document) {
                documentInfo(e);
                continue;
            }
            // The data area has done its work in findDataArea and prints nothing.
            if (e.elementClass == ElementClass::DataArea) {
                continue;
            }
            // A separator spans the data area, while other elements are measured from x = 0 up to
            // the area's right edge. With left 50 and right 550, a separator starts at 50 and is
            // 500 wide; another element starts at 0 and may use 550.
            const bool acrossArea = e.elementClass == ElementClass::Separator;
            const double originX = acrossArea ? area_.left : 0;
            const double width = acrossArea ? area_.right - area_.left : area_.right;
            const double top = e.has("y") ? mmToPt(e.number("y", 0)) : stack;
            const Box box = builder_.build(e, width);
            page.furniture.place(box, originX, top);
            stack = top + box.height;
        }
    }

    void drawBox(const Box& box, int n, int count) {
        // Shapes come before texts, since later PDF drawing covers earlier drawing and a filled
        // rectangle would hide its text.
        for (const Shape& s : box.shapes) {
            if (s.rectangle) {
                canvas_.drawRectangle(s.x, s.y, s.x2, s.y2, s.lineWidth, s.gray, s.fill);
            } else {
                canvas_.drawLine(s.x, s.y, s.x2, s.y2, s.lineWidth, s.gray);
            }
        }
        // Page number and count come from the arguments, as they were unknown when the form data
        // were laid out; other names go to the resolver.
        const auto deferred = [&](const std::string& name) {
            if (name == kVarSeitennummer) {
                return std::to_string(n);
            }
            if (name == kVarSeitengesamt) {
                return std::to_string(count);
            }
            return resolver_.variable(name);
        };
        for (const TextRun& run : box.texts) {
            const std::string text = toWinAnsi(TextResolver::finishDeferred(run.text, deferred));
            // Measured after the deferred names are filled in, so alignment fits the final text.
            // With x 10, alignWidth 100 and a text 30 wide, right alignment starts at 80 and
            // centring at 45.
            const double width = canvas_.textWidth(run.font, run.size, text);
            double x = run.x;
            if (run.align == Align::Right) {
                x += run.alignWidth - width;
            } else if (run.align == Align::Center) {
                x += (run.alignWidth - width) / 2;
            }
            canvas_.drawText(run.font, run.size, run.gray, run.angle, x, run.baseline, text);
        }
    }

    // furnish() left the page number at the last page, so it is set again for each page. The
    // furniture is drawn first and lies beneath the form data.
    void draw(const std::vector<Page>& pages) {
        const int count = static_cast<int>(pages.size());
        for (int n = 1; n <= count; ++n) {
            const Page& page = pages[static_cast<std::size_t>(n) - 1];
            global().setStringVariable(kVarSeitennummer, std::to_string(n));
            canvas_.beginPage();
            drawBox(page.furniture, n, count);
            drawBox(page.content, n, count);
        }
    }

    // The references and the control pointer are borrowed; what they refer to must outlive the
    // run.
    const PrintTemplate& t_;
    const ObjectFactory& factory_;
    const EngineSettings& settings_;
    plugin2::iface::IPrintDaten& block_;
    const plugin2::iface::IControlData* control_;

    // The declaration order is also the construction order: resolver_ is built from the three
    // members above it, and builder_ from canvas_ and resolver_.
    FormatState state_;
    SimplyTypedMap exports_;
    std::map<std::string, std::string> templateGlobals_;
    TextResolver resolver_;
    PdfCanvas canvas_;
    BoxBuilder builder_;
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service_;
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;
    // Predicates by class name, filled by holds() on first use.
    std::map<std::string, BaseIntrusivePtr<FormatConditionalAssignmentPredicate>> conditions_;
    // Set while walkForm is running and null otherwise.
    FormatTemplateInstanceAbstract* instance_ = nullptr;
    DataArea area_;
    std::unique_ptr<FlowLayout> flow_;
};

}  // namespace

// Template and factory are kept by reference and must outlive the engine; the settings are its own
// copy.
PrintEngine::PrintEngine(const PrintTemplate& printTemplate, const ObjectFactory& factory, EngineSettings settings)
    : template_(printTemplate), factory_(factory), settings_(std::move(settings)) {}

// A new Run per call keeps one block's variables out of the next. pdf is assigned after a complete
// rendering, so a failed one leaves its former content. A class that the factory does not know
// also ends up as a template error here.
std::uint32_t PrintEngine::render(plugin2::iface::IPrintDaten& block, const plugin2::iface::IControlData* control,
                                  std::vector<unsigned char>& pdf) const {
    try {
        pdf = Run(template_, factory_, settings_, block, control).render();
        return kPdfErstellt;
    } catch (const TemplateError& e) {
        engineLog(4, std::string(pdfResultText(kPdfVorlageFehlerhaft)) + ": " + e.what());
        return kPdfVorlageFehlerhaft;
    } catch (const PrintException& e) {
        engineLog(4, std::string(pdfResultText(kPdfDruckklasseGescheitert)) + ": " + e.getExceptionStack());
        return kPdfDruckklasseGescheitert;
    } catch (const PdfWriteError& e) {
        engineLog(4, std::string(pdfResultText(kPdfNichtGeschrieben)) + ": " + e.what());
        return kPdfNichtGeschrieben;
    }
}

}  // namespace tarq::print2::engine
