#include "generated/rules/detail/BetragsRegelVorlagen.h"

#include "runtime/control/FeldReferenzBuilder.h"

namespace tarq_pemo_2023::detail {

FeldReferenz feldReferenz(std::string_view feldId) {
    mirtakrules_51_0::FeldReferenzBuilder builder;
    return builder.setFeld(std::string(feldId)).setRelativ(1).setUsb(-2).addIndex(1).addIndex(1).addIndex(1).addIndex(1)
        .build();
}

FeldReferenz gruppenReferenz(std::string_view pfad) {
    mirtakrules_51_0::FeldReferenzBuilder builder;
    return builder.setFeld(std::string(pfad)).setRelativ(0).setUsb(-2).addIndex(1).addIndex(1).addIndex(1).build();
}

}  // namespace tarq_pemo_2023::detail
