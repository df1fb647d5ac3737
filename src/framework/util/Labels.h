// Labels that count and labels that fit, and text entry.
#pragma once

#include "engine/text/Label.h"

#include <string>

namespace engine {
class EditBox;
class EditBoxDelegate;
} // namespace engine

/// Counts the number between `prefix` and `suffix` from what the label shows to `target`, playing `tickSound` (if not
/// empty) at each step. A count that is still running is dropped.
void labelNumPulseAction(engine::Label* label, int target, float seconds, const std::string& prefix = {},
                         const std::string& suffix = {}, const std::string& tickSound = {}, bool thousands = false,
                         float delay = 0);

/// Sets the text and shrinks the label into `box`, never enlarging it. A width of -1 means the room it takes now.
void setLabelAutoLayout(engine::Label* label, const std::string& text, engine::Size box);

/// Puts an edit box in the place of `placeholder`, with its size; null for a placeholder without a parent.
engine::EditBox* createEditBox(engine::Node* placeholder, const std::string& background,
                               engine::EditBoxDelegate* delegate, const std::string& text);
