/*
 * Reads the XML text of a print template into a PrintTemplate in two steps. A SAX handler first
 * builds a plain tree of nodes, then Converter turns the known elements into the engine's
 * structures and checks them. Problems in the template surface as TemplateError, so that names,
 * numbers, ranges, fonts and layout references are settled before a page is laid out. Xerces must
 * be initialised before parseTemplate is called. The lookups at the end serve the engine while it
 * renders.
 */
#include "host/print/TemplateParser.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <charconv>
#include <memory>
#include <set>

namespace tarq::print2::engine {

namespace {

namespace x = xercesc;

// Deeper templates are refused: the walk over the form data recurses.
constexpr std::size_t kMaxDepth = 64;

// One XML element with its attributes and child elements. Character data between the tags are not
// kept; a template says everything through attributes.
struct Node {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Node> children;

    // A missing attribute and an empty one look alike here. Where the difference matters, callers
    // ask attributes.count() instead.
    const std::string& attr(const std::string& key) const {
        static const std::string empty;
        const auto it = attributes.find(key);
        return it == attributes.end() ? empty : it->second;
    }
};

// Xerces delivers UTF-16, while the rest of the engine works with UTF-8 strings. Null becomes an
// empty string.
std::string toUtf8(const XMLCh* text) {
    if (text == nullptr) {
        return {};
    }
    x::TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

// Builds the tree during the parse. stack_ holds the path of open elements, with the innermost at
// the back.
class TreeBuilder : public x::DefaultHandler {
public:
    void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname, const x::Attributes& attrs) override {
        // With 64 elements open, the start of the next one is refused. The limit also bounds the
        // recursion in Converter, which follows the same tree.
        if (stack_.size() >= kMaxDepth) {
            throw TemplateError("Druckvorlage ist zu tief geschachtelt");
        }
        Node node;
        node.name = toUtf8(qname);
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
            node.attributes[toUtf8(attrs.getQName(i))] = toUtf8(attrs.getValue(i));
        }
        if (stack_.empty()) {
            root_ = std::move(node);
            // The stack points at the stored node, not at the local one, which has just been moved
            // from.
            stack_.push_back(&root_);
        } else {
            stack_.back()->children.push_back(std::move(node));
            stack_.push_back(&stack_.back()->children.back());
        }
    }
    // The parser reports balanced start and end tags, so there is an open element to take off.
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { stack_.pop_back(); }
    // Called because readTree also registers the builder as lexical handler. Without a document
    // type a template cannot declare entities of its own.
    void startDTD(const XMLCh*, const XMLCh*, const XMLCh*) override {
        throw TemplateError("Druckvorlage darf keine Dokumenttyp-Deklaration enthalten");
    }
    // Errors and fatal errors both end the parse with an exception. Warnings keep the default
    // handling, which ignores them.
    void fatalError(const x::SAXParseException& e) override { fail(e); }
    void error(const x::SAXParseException& e) override { fail(e); }

    Node& root() { return root_; }

private:
    [[noreturn]] static void fail(const x::SAXParseException& e) {
        throw TemplateError("Druckvorlage ist kein wohlgeformtes XML (Zeile " + std::to_string(e.getLineNumber()) +
                            "): " + toUtf8(e.getMessage()));
    }

    Node root_;
    // Pointers stay valid: a node's children only grow while it is the innermost open one.
    std::vector<Node*> stack_;
};

Node readTree(const std::string& xml) {
    std::unique_ptr<x::SAX2XMLReader> reader(x::XMLReaderFactory::createXMLReader());
    // Without namespace processing, element names are taken exactly as written, which is what
    // Converter compares.
    reader->setFeature(x::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(x::XMLUni::fgSAX2CoreValidation, false);
    // These settings keep the parser from loading anything beyond the given text, and the security
    // manager caps entity expansion.
    reader->setFeature(x::XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(x::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    x::SecurityManager security;
    security.setEntityExpansionLimit(100);
    // The reader gets a pointer, so the manager has to live until parse() has returned.
    reader->setProperty(x::XMLUni::fgXercesSecurityManager, &security);
    TreeBuilder builder;
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    reader->setLexicalHandler(&builder);
    x::MemBufInputSource input(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "druckvorlage");
    try {
        reader->parse(input);
    } catch (const x::XMLException& e) {
        throw TemplateError("Druckvorlage kann nicht gelesen werden: " + toUtf8(e.getMessage()));
    }
    if (builder.root().name.empty()) {
        throw TemplateError("Druckvorlage ist leer");
    }
    return std::move(builder.root());
}

// The classes that a template can register. It may choose its own element names for them, but a
// class name outside this table is refused by registerClass.
const std::map<std::string, ElementClass>& engineClasses() {
    static const std::map<std::string, ElementClass> classes = {
        {"XMLHaruDruckText", ElementClass::Text},
        {"XMLHaruDruckTextFrei", ElementClass::FreeText},
        {"XMLHaruDruckZeile", ElementClass::Line},
        {"XMLHaruLaufdatenbereich", ElementClass::DataArea},
        {"XMLHaruDruckRechteck", ElementClass::Rectangle},
        {"XMLHaruDruckLinie", ElementClass::Stroke},
        {"XMLHaruDruckTrennlinie", ElementClass::Separator},
        {"XMLHaruErstelleDokument", ElementClass::Document},
        {"XMLHaruTabellenZeile", ElementClass::TableRow},
        {"XMLHaruDruckSpalte", ElementClass::Column},
        {"XMLHaruDruckSpalteDef", ElementClass::ColumnDef},
    };
    return classes;
}

// Attributes read as numbers (millimetres, points, degrees, grey levels).
const std::set<std::string>& numericAttributes() {
    // Applies to elements of all classes. An attribute the engine is to read through
    // LayoutElement::number() must be listed here; otherwise it is not parsed and number() returns
    // the fallback.
    static const std::set<std::string> names = {"x",      "y",         "x2",          "y2",     "breite",
                                                "hoehe",  "groesse",   "winkel",      "grau",   "linienbreite",
                                                "einzug", "platzDavor", "platzDanach", "oben",   "unten",
                                                "links",  "rechts",    "duplex",      "zeilenabstand", "obenSeite1"};
    return names;
}

// Accepts a number that fills the whole text and lies between -1e6 and 1e6. The decimal sign is a
// point in any locale: "12.5" is read, while "12,5", "12mm" and " 12" are refused. from_chars also
// understands "nan" and "inf"; the self-comparison catches the first and the limits the second.
double parseNumber(const std::string& text, const std::string& what) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value != value || value > 1e6 || value < -1e6) {
        throw TemplateError("Druckvorlage: ungueltige Zahl '" + text + "' in " + what);
    }
    return value;
}

// Collects the direct children of the given name in document order, duplicates included. A missing
// varstringwert gives an empty value, but a missing varname is an error.
std::vector<Variable> readVariables(const Node& node, const std::string& childName) {
    std::vector<Variable> variables;
    for (const Node& child : node.children) {
        if (child.name == childName) {
            if (child.attr("varname").empty()) {
                throw TemplateError("Druckvorlage: " + childName + " ohne varname in " + node.name);
            }
            variables.push_back({child.attr("varname"), child.attr("varstringwert")});
        }
    }
    return variables;
}

// Splits at commas and drops empty pieces: "a,,b," gives "a" and "b", and an empty text gives
// nothing. Blanks are kept, so "a, b" gives "a" and " b".
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const auto end = text.find(',', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

// Fills the given template from the node tree. An exception may leave it half filled;
// parseTemplate then returns nothing.
class Converter {
public:
    explicit Converter(PrintTemplate& t) : t_(t) {}

    void convert(const Node& root) {
        if (root.name != "tarqprint") {
            throw TemplateError("Druckvorlage: Wurzelelement '" + root.name + "' statt 'tarqprint'");
        }
        t_.rootAttributes = root.attributes;
        // Classes are registered in a pass of their own, because readElement needs them for the
        // layouts. Their place in the document therefore does not matter.
        for (const Node& child : root.children) {
            if (child.name == "registrierklasse") {
                registerClass(child);
            }
        }
        // Children with other names are skipped without an error.
        for (const Node& child : root.children) {
            if (child.name == "konfigurationen") {
                readConfigurations(child);
            } else if (child.name == "fixierungen") {
                readFixations(child);
            } else if (child.name == "laufdaten") {
                for (const Node& form : child.children) {
                    if (form.name == "vordruck") {
                        t_.forms.push_back(readForm(form));
                    }
                }
            } else if (child.name == "formatvorlagen") {
                for (const Node& layout : child.children) {
                    readLayout(layout);
                }
            }
        }
        // Comes last, since form data may refer to layouts that stand later in the document.
        checkReferences();
    }

private:
    // Several element names may stand for the same class. Registering a name again replaces its
    // earlier class.
    void registerClass(const Node& node) {
        const auto it = engineClasses().find(node.attr("klassenname"));
        if (it == engineClasses().end()) {
            throw TemplateError("Druckvorlage: unbekannte Layoutklasse '" + node.attr("klassenname") + "'");
        }
        if (node.attr("elementname").empty()) {
            throw TemplateError("Druckvorlage: registrierklasse ohne elementname");
        }
        t_.elementClasses[node.attr("elementname")] = it->second;
    }

    void readConfigurations(const Node& node) {
        for (const Node& c : node.children) {
            if (c.name != "konfiguration") {
                continue;
            }
            Configuration configuration{c.attr("name"), c.attr("typ"), c.attr("klienten"), {}};
            for (const Node& k : c.children) {
                if (k.name == "komponente") {
                    // The engine finds a component by its name and creates it by its class, so it
                    // needs both.
                    if (k.attr("name").empty() || k.attr("klassenname").empty()) {
                        throw TemplateError("Druckvorlage: komponente ohne name oder klassenname");
                    }
                    configuration.components.push_back(
                        {k.attr("name"), k.attr("klassenname"), readVariables(k, "variable")});
                }
            }
            t_.configurations.push_back(std::move(configuration));
        }
    }

    // Reads the fixation class, the global variables and the output list. Global variables and
    // output entries add up in document order, whereas a later fixierungsklasse replaces an
    // earlier one.
    void readFixations(const Node& node) {
        for (const Node& child : node.children) {
            if (child.name == "fixierungsklasse") {
                if (child.attr("klassenname").empty()) {
                    throw TemplateError("Druckvorlage: fixierungsklasse ohne klassenname");
                }
                t_.fixation = Fixation{child.attr("klassenname"), splitList(child.attr("exportvariablen")),
                                       readVariables(child, "variable")};
            } else if (child.name == "globalevariablen") {
                for (Variable& v : readVariables(child, "variable")) {
                    t_.globalVariables.push_back(std::move(v));
                }
            } else if (child.name == "ausgabe") {
                // An output entry consists of its layout, so the reference is required here; forms
                // and their nodes may do without one.
                if (child.attr("vorlageRef").empty()) {
                    throw TemplateError("Druckvorlage: ausgabe ohne vorlageRef");
                }
                OutputEntry entry{child.attr("vorlageRef"), std::nullopt, readVariables(child, "variable")};
                // Asks for presence rather than content: an empty druckbereich reaches parse() and
                // is refused, instead of passing for an entry on all pages.
                if (child.attributes.count("druckbereich") != 0) {
                    entry.range = PrintRange::parse(child.attr("druckbereich"));
                }
                t_.outputs.push_back(std::move(entry));
            }
        }
    }

    // Takes blocks as direct children; a field has to stand inside a block to be read.
    Form readForm(const Node& node) {
        Form form{node.attr("name"), node.attr("vorlageRef"), {}};
        for (const Node& child : node.children) {
            if (child.name == "block") {
                form.blocks.push_back(readFormNode(child));
            }
        }
        return form;
    }

    // Handles the three node kinds. The callers pass just "block", "feld" and "statischerinhalt",
    // so the last case needs no test of its own.
    FormNode readFormNode(const Node& node) {
        FormNode result;
        result.kind = node.name == "block"  ? FormNode::Kind::Block
                      : node.name == "feld" ? FormNode::Kind::Field
                                            : FormNode::Kind::StaticContent;
        result.id = node.attr("id");
        result.uid = node.attr("uid");
        result.layoutRef = node.attr("vorlageRef");
        result.zeilennummer = node.attr("zeilennummer");
        result.textVariables = readVariables(node, "textvariable");
        // The engine looks up the field's data by this id.
        if (result.kind == FormNode::Kind::Field && result.id.empty()) {
            throw TemplateError("Druckvorlage: feld ohne id");
        }
        // Blocks alone get child nodes; what is nested in a field or static content is not read as
        // form data, apart from its text variables.
        if (result.kind == FormNode::Kind::Block) {
            for (const Node& child : node.children) {
                if (child.name == "block" || child.name == "feld" || child.name == "statischerinhalt") {
                    result.children.push_back(readFormNode(child));
                }
            }
        }
        return result;
    }

    // Stores a plain or conditional layout under its id. The alternatives keep their document
    // order, which is the order in which the engine tests them.
    void readLayout(const Node& node) {
        if (node.name != "vorlage" && node.name != "bedingtevorlage") {
            return;
        }
        Layout layout;
        layout.id = node.attr("id");
        if (layout.id.empty()) {
            throw TemplateError("Druckvorlage: " + node.name + " ohne id");
        }
        if (node.name == "vorlage") {
            layout.elements = readElements(node, layout.id);
        } else {
            layout.conditional = true;
            for (const Node& list : node.children) {
                if (list.name != "alternativen") {
                    continue;
                }
                for (const Node& alt : list.children) {
                    if (alt.name == "alternative") {
                        layout.alternatives.push_back(readAlternative(alt, layout.id));
                    }
                }
            }
        }
        // The key is copied before the layout is moved, as a pair builds its first member first.
        // The message takes the id from the node, because layout may have been moved from by then.
        if (!t_.layouts.emplace(layout.id, std::move(layout)).second) {
            throw TemplateError("Druckvorlage: Vorlage '" + node.attr("id") + "' ist doppelt definiert");
        }
    }

    // An alternative needs a condition but may lack a vorlage; when it holds, it then prints
    // nothing. If one of the two is given more than once, the later elements or condition class
    // replace the earlier.
    Alternative readAlternative(const Node& node, const std::string& layoutId) {
        Alternative alternative;
        bool haveCondition = false;
        for (const Node& child : node.children) {
            if (child.name == "bedingung") {
                if (child.attr("auswerten").empty()) {
                    throw TemplateError("Druckvorlage: bedingung ohne auswerten in '" + layoutId + "'");
                }
                alternative.condition.className = child.attr("auswerten");
                // Just the attributes that are present are stored, so a predicate can tell a
                // missing parameter from an empty one.
                for (const char* key : {"varname", "varstringwert"}) {
                    if (child.attributes.count(key) != 0) {
                        alternative.condition.parameters[key] = child.attr(key);
                    }
                }
                haveCondition = true;
            } else if (child.name == "vorlage") {
                alternative.elements = readElements(child, layoutId);
            }
        }
        if (!haveCondition) {
            throw TemplateError("Druckvorlage: alternative ohne bedingung in '" + layoutId + "'");
        }
        return alternative;
    }

    std::vector<LayoutElement> readElements(const Node& node, const std::string& layoutId) {
        std::vector<LayoutElement> elements;
        for (const Node& child : node.children) {
            elements.push_back(readElement(child, layoutId));
        }
        return elements;
    }

    // Turns a node and its children into layout elements. Nested elements must be registered too,
    // so a misspelt tag at any depth of a layout stops the parse.
    LayoutElement readElement(const Node& node, const std::string& layoutId) {
        const auto cls = t_.elementClasses.find(node.name);
        if (cls == t_.elementClasses.end()) {
            throw TemplateError("Druckvorlage: Element '" + node.name + "' in '" + layoutId +
                                "' ist keine registrierte Layoutklasse");
        }
        LayoutElement element;
        element.elementClass = cls->second;
        element.elementName = node.name;
        element.attributes = node.attributes;
        for (const auto& [key, value] : node.attributes) {
            if (numericAttributes().count(key) != 0) {
                element.numbers[key] = parseNumber(value, node.name + " in '" + layoutId + "'");
            }
        }
        if (element.has("druckbereich")) {
            element.range = PrintRange::parse(element.text("druckbereich"));
        }
        // The font is checked on reading, so an unknown name stops the template before rendering
        // begins.
        if (element.has("schrift") && !isWinAnsiFont(element.text("schrift"))) {
            throw TemplateError("Druckvorlage: Schrift '" + element.text("schrift") + "' in '" + layoutId +
                                "' ist keine der Standardschriften");
        }
        element.children = readElements(node, layoutId);
        return element;
    }

    // An empty reference is allowed; the engine prints nothing for it. The second argument tells
    // the reader of the message where the reference stands.
    void require(const std::string& ref, const std::string& where) const {
        if (!ref.empty() && t_.layouts.count(ref) == 0) {
            throw TemplateError("Druckvorlage: Vorlage '" + ref + "' (" + where + ") ist nicht definiert");
        }
    }

    // Checks a node and everything nested in it. A node without an id is reported as "laufdaten".
    void requireNode(const FormNode& node) const {
        require(node.layoutRef, node.id.empty() ? "laufdaten" : node.id);
        for (const FormNode& child : node.children) {
            requireNode(child);
        }
    }

    void checkReferences() const {
        for (const OutputEntry& entry : t_.outputs) {
            require(entry.layoutRef, "ausgabe");
        }
        for (const Form& form : t_.forms) {
            require(form.layoutRef, form.name);
            for (const FormNode& block : form.blocks) {
                requireNode(block);
            }
        }
    }

    PrintTemplate& t_;
};

}  // namespace

PrintRange PrintRange::parse(const std::string& text) {
    PrintRange range;
    if (text == "leere") {
        range.kind = Kind::EmptyPages;
        return range;
    }
    if (text == "L") {
        range.kind = Kind::LastPage;
        return range;
    }
    // Accepts a positive whole number that fills the entire part. Empty parts, 0, stray characters
    // and values too large for an int are refused.
    const auto number = [&](const std::string& part) {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || value < 1) {
            throw TemplateError("Druckvorlage: ungueltiger druckbereich '" + text + "'");
        }
        return value;
    };
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        // A single number is a range of one page: "4" gives from 4 and to 4.
        range.from = range.to = number(text);
    } else {
        range.from = number(text.substr(0, dash));
        const std::string rest = text.substr(dash + 1);
        // "2-" gives from 2 and to 0, the open end. 0 cannot come from the text, since number()
        // refuses values below 1. "1-3" gives 1 and 3, while "3-1", "-3" and "1-2-3" are refused.
        range.to = rest.empty() ? 0 : number(rest);
        if (range.to != 0 && range.to < range.from) {
            throw TemplateError("Druckvorlage: ungueltiger druckbereich '" + text + "'");
        }
    }
    return range;
}

// Pages count from 1. The last page and the pages without form data are known only after the flow
// is finished, so the engine asks while furnishing the pages. On page 5 of 5, "L" and "2-" hold
// and "1-3" does not.
bool PrintRange::covers(int page, int pageCount, bool pageHasFormData) const {
    switch (kind) {
        case Kind::EmptyPages: return !pageHasFormData;
        case Kind::LastPage: return page == pageCount;
        case Kind::Pages: return page >= from && (to == 0 || page <= to);
    }
    return false;
}

// Returns a reference, so the empty text for an absent attribute has to be a static one.
const std::string& LayoutElement::text(const std::string& name) const {
    static const std::string empty;
    const auto it = attributes.find(name);
    return it == attributes.end() ? empty : it->second;
}

// The values were parsed when the template was read, so nothing can fail here.
double LayoutElement::number(const std::string& name, double fallback) const {
    const auto it = numbers.find(name);
    return it == numbers.end() ? fallback : it->second;
}

// Returns the first component with exactly this name. The pointer leads into the configuration and
// is valid as long as its component list stays unchanged.
const Component* Configuration::findComponent(const std::string& componentName) const {
    for (const Component& component : components) {
        if (component.name == componentName) {
            return &component;
        }
    }
    return nullptr;
}

// The pointer leads into the template; the engine keeps such pointers while printing, so the
// template must not change meanwhile.
const Layout* PrintTemplate::findLayout(const std::string& id) const {
    const auto it = layouts.find(id);
    return it == layouts.end() ? nullptr : &it->second;
}

const std::string& PrintTemplate::rootAttribute(const std::string& name) const {
    static const std::string empty;
    const auto it = rootAttributes.find(name);
    return it == rootAttributes.end() ? empty : it->second;
}

// Twelve of the fourteen standard PDF fonts. Symbol and ZapfDingbats are left out, as they have
// encodings of their own and cannot show WinAnsi text. Upper and lower case count.
bool isWinAnsiFont(const std::string& name) {
    static const std::set<std::string> fonts = {
        "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
        "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
        "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};
    return fonts.count(name) != 0;
}

// Returns a template only when reading, conversion and the reference check have all passed. The
// node tree is dropped at the end, so the result holds no parser objects.
PrintTemplate parseTemplate(const std::string& xml) {
    const Node root = readTree(xml);
    PrintTemplate result;
    Converter(result).convert(root);
    return result;
}

}  // namespace tarq::print2::engine
