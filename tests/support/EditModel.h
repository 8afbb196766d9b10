// Test set-up through the editor's one door: `edit` writes a copy of the
// editor's model, and every field it changed is handed to the editor as one
// step, the rules applied as to a typed change.
#pragma once

#include "core/edit/Editor.h"

#include <functional>
#include <vector>

inline kvistborg::ChangeOutcome EditModel(kvistborg::Editor& editor, const std::function<void(VivData&)>& edit)
{
    VivData wanted = editor.Model();
    edit(wanted);
    std::vector<kvistborg::FieldValue> values;
    for (int i = 0; i < kvistborg::kFieldCount; ++i) {
        const auto field = static_cast<kvistborg::Field>(i);
        const double value = kvistborg::ValueOf(wanted, field);
        if (!(value == kvistborg::ValueOf(editor.Model(), field)))
            values.push_back({field, value});
    }
    return editor.Apply(kvistborg::Change::Batch(values));
}
