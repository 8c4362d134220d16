// The base of an iterator attendant: a component configured from a `komponente`
// element of the template, whose hooks the engine calls while it walks a block
// (an iteration begins, a data field is about to be printed, a form, sub-area or
// repetition area begins, ...). Every hook does nothing unless overridden.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/BaseObject.h"
#include "host/DataField.h"
#include "host/FormatState.h"
#include "host/SimplyTypedMap.h"

namespace tarq::print2 {

// A form template of the print template, known by its name.
class FormatTemplate {
public:
    explicit FormatTemplate(std::string name) : name_(std::move(name)) {}
    virtual ~FormatTemplate() = default;
    virtual const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// One placement of a form template while a block is printed.
class FormatTemplateInstanceAbstract {
public:
    virtual ~FormatTemplateInstanceAbstract() = default;
    // Null when the instance belongs to no template.
    virtual const FormatTemplate* getTemplate() const = 0;
};

// A component configured from the template: a name and its configuration variables.
class XMLConfigComponent : public BaseObject {
public:
    virtual const std::string& getComponentName() const { return name_; }
    virtual void setComponentName(const std::string& name) { name_ = name; }
    virtual bool isConfigured() const { return variables_ != nullptr; }
    virtual void setConfigVariable(const std::string& name, const std::string& value) {
        getConfigVariables().setStringVariable(name, value);
    }
    // Created empty on first use.
    virtual SimplyTypedMap& getConfigVariables() {
        if (!variables_) {
            variables_ = std::make_unique<SimplyTypedMap>();
        }
        return *variables_;
    }
    virtual void resetConfiguration() { variables_.reset(); }

private:
    std::string name_;
    std::unique_ptr<SimplyTypedMap> variables_;
};

class IteratorAttendant : public XMLConfigComponent {
public:
    // 1: the component's configuration is complete.
    virtual void configure() {}
    virtual void endConfiguration() {}
    // 3: a block (an iteration) begins.
    virtual void beginIteration(FormatState& state) { static_cast<void>(state); }
    virtual void endIteration(FormatState& state) { static_cast<void>(state); }
    // 5: a data field is about to be printed.
    virtual void processDataField(FormatState& state, FormatTemplateInstanceAbstract* instance, DataField& field) {
        ignore(state, instance, field);
    }
    virtual void afterDataField(FormatState& state, FormatTemplateInstanceAbstract* instance, DataField& field) {
        ignore(state, instance, field);
    }
    virtual void beginDocument(FormatState& state) { static_cast<void>(state); }
    virtual void endDocument(FormatState& state) { static_cast<void>(state); }
    virtual void beginPage(FormatState& state, int page) { ignore(state, page); }
    virtual void endPage(FormatState& state, int page) { ignore(state, page); }
    // 11: a form (Vordruck) begins.
    virtual void setVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance, int form) {
        ignore(state, instance, form);
    }
    virtual void endVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance, int form) {
        ignore(state, instance, form);
    }
    // 13: a sub-area (Untersachbereich) begins.
    virtual void setUntersachbereich(FormatState& state, FormatTemplateInstanceAbstract* instance, int usb) {
        ignore(state, instance, usb);
    }
    virtual void endUntersachbereich(FormatState& state, FormatTemplateInstanceAbstract* instance, int usb) {
        ignore(state, instance, usb);
    }
    // 15: a repetition area (MZI) begins.
    virtual void setMziBereich(FormatState& state, FormatTemplateInstanceAbstract* instance, int mzi) {
        ignore(state, instance, mzi);
    }
    virtual void endMziBereich(FormatState& state, FormatTemplateInstanceAbstract* instance, int mzi) {
        ignore(state, instance, mzi);
    }
    virtual void beginSachbereich(FormatState& state, const std::string& sachbereich) { ignore(state, sachbereich); }
    virtual void endSachbereich(FormatState& state, const std::string& sachbereich) { ignore(state, sachbereich); }
    virtual void beginAlternative(FormatState& state, const std::string& condition) { ignore(state, condition); }
    virtual void endAlternative(FormatState& state, const std::string& condition) { ignore(state, condition); }
    virtual void beginTable(FormatState& state) { static_cast<void>(state); }
    virtual void endTable(FormatState& state) { static_cast<void>(state); }
    // The engine hands back an object it lent to the attendant.
    virtual void releaseObject(BaseIntrusivePtr<BaseObject> object) { object.reset(); }

protected:
    const DataItemDataFieldFactory& getDataFieldFactory() const { return dataFieldFactory_; }

private:
    template <class... Ignored>
    static void ignore(const Ignored&...) {}

    DataItemDataFieldFactory dataFieldFactory_;
};

}  // namespace tarq::print2
