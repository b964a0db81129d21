/*
 * Fills one text per display slot from the main form's control table, then reads and replaces them
 * by slot.
 */
#include "duel/slot_texts.h"

#include "forms/main_form.h"

namespace duel {

namespace {

std::size_t indexOf(forms::Slot slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

SlotTexts::SlotTexts() {
    for (const forms::Control& control : forms::form1Controls) {
        // Controls without a slot are skipped, so none never becomes an index.
        if (control.slot != forms::Slot::none) {
            texts_[indexOf(control.slot)] = std::string(control.text);
        }
    }
}

const std::string& SlotTexts::operator[](forms::Slot slot) const {
    return texts_[indexOf(slot)];
}

void SlotTexts::set(forms::Slot slot, std::string text) {
    texts_[indexOf(slot)] = std::move(text);
}

} // namespace duel
