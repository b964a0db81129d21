#include "forms/main_form.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The counters' slots carry the saved counts and are never shown: no front end makes or writes
// a control for them. Every other slot is shown by the one control that carries it.
TEST(slots, the_counters_slots_are_never_shown_and_every_other_slot_is_shown_once) {
    for (int i = 0; i < forms::slotCount; ++i) {
        const auto slot = static_cast<forms::Slot>(i);
        SCOPED_TRACE(i);
        int carriers = 0;
        for (const forms::Control& control : forms::form1Controls) {
            carriers += control.slot == slot ? 1 : 0;
        }
        EXPECT_EQ(carriers, 1);
        const bool counter = (slot >= forms::kazuSlot(0) && slot <= forms::kazuSlot(9)) ||
                             slot == forms::Slot::lblSikirikazu ||
                             slot == forms::Slot::lblAsondakazu;
        const forms::Control* shown = forms::shownControl(slot);
        EXPECT_EQ(shown == nullptr, counter);
        if (shown) {
            EXPECT_EQ(shown->slot, slot);
            EXPECT_EQ(shown->kind, forms::Kind::label);
        }
    }
    EXPECT_EQ(forms::shownControl(forms::Slot::lblSyougou)->name, "lblSyougou");
    EXPECT_EQ(forms::shownControl(forms::Slot::none), nullptr);
}

} // namespace
