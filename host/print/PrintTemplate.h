// The print template as the engine reads it: root attributes, the registered
// layout element classes, configurations with their components, the fixation
// class, global variables, the output list, the form data and the layouts.
// TemplateParser builds it once from the XML text; the engine only reads it.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::print2::engine {

// A template that cannot be read or refers to something it does not define.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Variable {
    std::string name;
    std::string value;
};

// The pages a layout element or an output entry prints on: "1" one page, "2-" from
// a page on, "1-3" a range, "leere" pages without form data, "L" the last page.
struct PrintRange {
    enum class Kind { Pages, EmptyPages, LastPage };
    Kind kind = Kind::Pages;
    int from = 1;
    int to = 0;  // 0: open end

    static PrintRange parse(const std::string& text);  // throws TemplateError
    bool covers(int page, int pageCount, bool pageHasFormData) const;
};

// The layout element classes of the engine, by the class name a "registrierklasse" gives.
enum class ElementClass {
    Text,          // XMLHaruDruckText: one text, placed or in the flow
    FreeText,      // XMLHaruDruckTextFrei: a wrapped paragraph
    Line,          // XMLHaruDruckZeile: a text line across the available width
    DataArea,      // XMLHaruLaufdatenbereich: the page area the form data flow in
    Rectangle,     // XMLHaruDruckRechteck
    Stroke,        // XMLHaruDruckLinie
    Separator,     // XMLHaruDruckTrennlinie: a horizontal rule across the area
    Document,      // XMLHaruErstelleDokument: the document's information entries
    TableRow,      // XMLHaruTabellenZeile: columns side by side
    Column,        // XMLHaruDruckSpalte: one column's text inside a table row
    ColumnDef,     // XMLHaruDruckSpalteDef: width and style of a table row's column
};

struct LayoutElement {
    ElementClass elementClass = ElementClass::Text;
    std::string elementName;
    std::map<std::string, std::string> attributes;
    std::map<std::string, double> numbers;  // the numeric attributes, checked when read
    std::optional<PrintRange> range;
    std::vector<LayoutElement> children;

    const std::string& text(const std::string& name) const;  // empty when absent
    double number(const std::string& name, double fallback) const;
    bool has(const std::string& name) const { return attributes.count(name) != 0; }
};

struct Condition {
    std::string className;  // "auswerten"
    std::map<std::string, std::string> parameters;  // "varname", "varstringwert" when given
};

struct Alternative {
    Condition condition;
    std::vector<LayoutElement> elements;
};

// A "vorlage" (elements only) or a "bedingtevorlage" (the first alternative whose
// condition holds).
struct Layout {
    std::string id;
    bool conditional = false;
    std::vector<LayoutElement> elements;
    std::vector<Alternative> alternatives;
};

struct Component {
    std::string name;
    std::string className;
    std::vector<Variable> variables;
};

struct Configuration {
    std::string name;
    std::string typ;
    std::string klienten;
    std::vector<Component> components;
    const Component* findComponent(const std::string& name) const;
};

struct Fixation {
    std::string className;
    std::vector<std::string> exportVariables;
    std::vector<Variable> parameters;
};

struct OutputEntry {
    std::string layoutRef;
    std::optional<PrintRange> range;
    std::vector<Variable> variables;
};

// A node of the form data: a "block" with nested nodes, a "feld" or a
// "statischerinhalt"; its "textvariable"s hold template texts.
struct FormNode {
    enum class Kind { Block, Field, StaticContent };
    Kind kind = Kind::Block;
    std::string id;
    std::string uid;
    std::string layoutRef;
    std::string zeilennummer;
    std::vector<Variable> textVariables;
    std::vector<FormNode> children;
};

struct Form {
    std::string name;
    std::string layoutRef;
    std::vector<FormNode> blocks;
};

struct PrintTemplate {
    std::map<std::string, std::string> rootAttributes;
    std::map<std::string, ElementClass> elementClasses;  // element name -> engine class
    std::vector<Configuration> configurations;
    std::optional<Fixation> fixation;
    std::vector<Variable> globalVariables;
    std::vector<OutputEntry> outputs;
    std::vector<Form> forms;
    std::map<std::string, Layout> layouts;

    const Layout* findLayout(const std::string& id) const;
    const std::string& rootAttribute(const std::string& name) const;
};

}  // namespace tarq::print2::engine
