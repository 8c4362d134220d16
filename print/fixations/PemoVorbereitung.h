// The Pemo return's fixation class, named "PemoVorbereitung" in the print
// template: it sets the plug-in's name and version for the engine and runs the
// whole variable export of a block with the return's field paths.
#pragma once

#include "host/BaseObject.h"
#include "host/FormatFixationExternalClass.h"
#include "host/FormatState.h"
#include "host/SimplyTypedMap.h"

namespace tarq::pemo {

class PemoVorbereitung : public print2::FormatFixationExternalClass {
public:
    PemoVorbereitung() = default;
    ~PemoVorbereitung() override = default;

    // Without a data-set service nothing happens; without print data a level-4
    // line is logged and the export map stays as given. PrintException of the
    // common export passes through to the engine.
    void fixate(print2::FormatState& state, print2::BaseIntrusivePtr<print2::BaseObject> context,
                const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) override;
    void fixationHook() override {}
};

}  // namespace tarq::pemo
