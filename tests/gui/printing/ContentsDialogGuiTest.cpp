// The choice of what a document holds: its check boxes start from the
// session's choice, the safety box stands for the weights and the bench
// too, OK needs at least one part, and an OK choice is kept.
#include "gui/printing/ContentsDialog.h"

#include "core/text/Translate.h"
#include "support/GuiTestSupport.h"
#include "support/ModalSteps.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>

namespace {

using kvistborg::DocumentContents;
using kvistborg::DocumentPart;

// Ticks or unticks `box` as a click would, its event sent.
void Tick(wxCheckBox* box, bool on)
{
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on);
    box->GetEventHandler()->ProcessEvent(event);
}

class ContentsDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Translate::SetLanguage(EN);
        m_saved = SessionDocumentChoice();
    }
    void TearDown() override { SessionDocumentChoice() = m_saved; }

    DocumentChoice m_saved;
};

TEST_F(ContentsDialogTest, StartsFromTheGivenChoice)
{
    DocumentChoice start;
    start.contents = DocumentContents::None();
    start.contents.Set(DocumentPart::Glass, true);
    start.contents.Set(DocumentPart::Bench, true);
    start.spreadsheetCsv = true;
    ContentsDialog dialog(nullptr, start, true);
    EXPECT_TRUE(dialog.GetBox(DocumentPart::Glass)->GetValue());
    // Any of safety, weight and bench ticks the safety box.
    EXPECT_TRUE(dialog.GetBox(DocumentPart::Safety)->GetValue());
    EXPECT_EQ(dialog.GetBox(DocumentPart::Weight), dialog.GetBox(DocumentPart::Safety));
    EXPECT_FALSE(dialog.GetBox(DocumentPart::View)->GetValue());
    EXPECT_FALSE(dialog.GetBox(DocumentPart::Shopping)->GetValue());
    EXPECT_TRUE(dialog.GetCsvBox()->GetValue());
    EXPECT_EQ(dialog.GetBox(DocumentPart::View)->GetLabel(), "3D view and key figures");
    // Read back, the safety box gives all three.
    const DocumentChoice read = dialog.GetChoice();
    EXPECT_TRUE(read.contents.Has(DocumentPart::Safety));
    EXPECT_TRUE(read.contents.Has(DocumentPart::Weight));
    EXPECT_TRUE(read.contents.Has(DocumentPart::Bench));
    EXPECT_TRUE(read.contents.Has(DocumentPart::Glass));
    EXPECT_FALSE(read.contents.Has(DocumentPart::Parts));
}

TEST_F(ContentsDialogTest, PrintingOffersNoCsvForm)
{
    ContentsDialog dialog(nullptr, DocumentChoice(), false);
    EXPECT_EQ(dialog.GetCsvBox(), nullptr);
    for (DocumentPart part : kvistborg::AllDocumentParts())
        EXPECT_TRUE(dialog.GetBox(part)->GetValue()) << kvistborg::DocumentPartName(part);
}

TEST_F(ContentsDialogTest, OkNeedsAtLeastOnePart)
{
    ContentsDialog dialog(nullptr, DocumentChoice(), true);
    EXPECT_TRUE(dialog.GetOk()->IsEnabled());
    for (DocumentPart part : kvistborg::AllDocumentParts())
        Tick(dialog.GetBox(part), false);
    EXPECT_FALSE(dialog.GetOk()->IsEnabled());
    Tick(dialog.GetBox(DocumentPart::Lumber), true);
    EXPECT_TRUE(dialog.GetOk()->IsEnabled());
}

// A build list's documents offer only some lists: the others get no box,
// keep their value, and do not count for OK.
TEST_F(ContentsDialogTest, OnlyTheOfferedPartsHaveBoxes)
{
    DocumentContents offered = DocumentContents::None();
    offered.Set(DocumentPart::Cuts, true);
    offered.Set(DocumentPart::Shopping, true);
    DocumentChoice start;
    start.contents = DocumentContents::None();
    start.contents.Set(DocumentPart::View, true);
    start.contents.Set(DocumentPart::Cuts, true);
    ContentsDialog dialog(nullptr, start, true, offered);
    for (DocumentPart part : kvistborg::AllDocumentParts())
        EXPECT_EQ(dialog.GetBox(part) != nullptr, offered.Has(part)) << kvistborg::DocumentPartName(part);
    EXPECT_TRUE(dialog.GetOk()->IsEnabled());
    Tick(dialog.GetBox(DocumentPart::Cuts), false);
    EXPECT_FALSE(dialog.GetOk()->IsEnabled()) << "the 3D view is chosen but not offered";
    Tick(dialog.GetBox(DocumentPart::Shopping), true);
    const DocumentChoice read = dialog.GetChoice();
    EXPECT_TRUE(read.contents.Has(DocumentPart::View));
    EXPECT_TRUE(read.contents.Has(DocumentPart::Shopping));
    EXPECT_FALSE(read.contents.Has(DocumentPart::Cuts));
}

TEST_F(ContentsDialogTest, AnOkChoiceIsKeptForTheSessionAndACancelledOneIsNot)
{
    // Unticks the parts list and the 3D view, then ends the dialog with
    // `button`; what ChooseDocumentContents answered.
    const auto untickTwo = [](int button) {
        DialogAnswerer answer([button](wxDialog* d) {
            auto* dialog = dynamic_cast<ContentsDialog*>(d);
            if (!dialog)
                return int(wxID_CANCEL);
            Tick(dialog->GetBox(DocumentPart::Parts), false);
            Tick(dialog->GetBox(DocumentPart::View), false);
            return button;
        });
        return ChooseDocumentContents(nullptr, false);
    };
    SessionDocumentChoice() = DocumentChoice();
    EXPECT_FALSE(untickTwo(wxID_CANCEL));
    EXPECT_EQ(SessionDocumentChoice().contents, DocumentContents());
    EXPECT_TRUE(untickTwo(wxID_OK));
    DocumentContents expected;
    expected.Set(DocumentPart::Parts, false);
    expected.Set(DocumentPart::View, false);
    EXPECT_EQ(SessionDocumentChoice().contents, expected);
    // The next dialog starts from it.
    ContentsDialog next(nullptr, SessionDocumentChoice(), false);
    EXPECT_FALSE(next.GetBox(DocumentPart::Parts)->GetValue());
    EXPECT_TRUE(next.GetBox(DocumentPart::Glass)->GetValue());
}

TEST_F(ContentsDialogTest, TheSpreadsheetFormFollowsTheInterfaceLanguage)
{
    DocumentChoice choice;
    EXPECT_EQ(choice.Csv().separator, ',');
    choice.spreadsheetCsv = true;
    Translate::SetLanguage(SV);
    const CsvStyle swedish = choice.Csv();
    Translate::SetLanguage(EN);
    EXPECT_EQ(swedish.separator, ';');
    EXPECT_EQ(swedish.decimal, ',');
    EXPECT_EQ(choice.Csv().separator, ',');
    EXPECT_EQ(choice.Csv().decimal, '.');
}

}  // namespace
