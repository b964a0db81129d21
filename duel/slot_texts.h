#pragma once

#include "forms/form.h"

#include <array>
#include <string>

namespace duel {

// What each display slot of the main window shows: the core's own copy, written together with
// the window, so that the rules read the title and the counters here and never ask the window.
// The title lives only in lblSyougou's text, and this is that text.
class SlotTexts {
  public:
    // Each slot's text when the main window loads.
    SlotTexts();

    const std::string& operator[](forms::Slot slot) const;
    void set(forms::Slot slot, std::string text);

  private:
    std::array<std::string, forms::slotCount> texts_;
};

} // namespace duel
