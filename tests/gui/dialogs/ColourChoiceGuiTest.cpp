// The background colour choice shown for real: the toolkit's colour dialog
// comes up on screen with its palette, preset with the current colour, and
// the colour the user picks there comes back on OK; Cancel keeps the old.
#include "gui/dialogs/ColourChoice.h"

#include "core/text/Translate.h"
#include "support/ColourPick.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/colordlg.h>

#include <string>

namespace {

struct ChoiceCase {
    const char* name;
    int response;  // the button the user presses: GTK_RESPONSE_OK or _CANCEL
    bool chosen;
    wxColour expected;
};

class ColourChoiceGuiTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ColourChoiceGuiTest, ShowsThePaletteAndReturnsThePickedColourOnOk)
{
    const ChoiceCase& c = GetParam();
    Translate::SetLanguage(EN);
    bool mapped = false;
    bool palette = false;
    wxString title;
    wxColour preset;
    DialogAnswerer answer([&](wxDialog* d) {
        auto* dialog = dynamic_cast<wxColourDialog*>(d);
        if (!dialog)
            return int(wxID_CANCEL);
        title = dialog->GetTitle();
        preset = dialog->GetColourData().GetColour();
        d->CallAfter([&, dialog] {
            mapped = RunUntil([&] { return IsMapped(dialog); }, 10);
            palette = ShowsPalette(dialog);
            PickColour(dialog, wxColour(51, 102, 153));
            GtkCall<void (*)(void*, int)>("gtk_dialog_response")(dialog->m_widget, c.response);
        });
        return int(wxID_NONE);
    });

    wxColour colour(200, 30, 90);
    const bool chosen = kvistborg::ChooseColour(nullptr, colour);

    EXPECT_TRUE(mapped) << "the dialog came up on screen";
    EXPECT_TRUE(palette) << "with the palette of colours";
    EXPECT_EQ(title, "Choose colour");
    EXPECT_EQ(preset, wxColour(200, 30, 90)) << "preset with the current colour";
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(colour.GetAsString(wxC2S_HTML_SYNTAX), c.expected.GetAsString(wxC2S_HTML_SYNTAX));
    FlushEvents();
}

INSTANTIATE_TEST_SUITE_P(Buttons, ColourChoiceGuiTest,
                         testing::Values(ChoiceCase{"Ok", -5, true, wxColour(51, 102, 153)},
                                         ChoiceCase{"Cancel", -6, false, wxColour(200, 30, 90)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
