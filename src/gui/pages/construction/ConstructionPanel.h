// The input column of the construction page: the vivarium type and board
// material, prices, the dimensions, and the frame of trusses. Every change
// of a number is checked against the input rules; the model takes the
// numbers the rules accept or correct, the boxes show what the model uses,
// and a line below the column says why a number was corrected or refused.
#pragma once

#include "core/rules/InputFields.h"

#include <wx/gdicmn.h>
#include <wx/panel.h>

#include <array>
#include <utility>
#include <vector>

class FocusedSpinCtrl;
class ImageView;
class VivData;
namespace kvistborg {
class Editor;
}
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxMouseEvent;
class wxRadioBox;
class wxScrolledWindow;
class wxSpinEvent;
class wxStaticBoxSizer;
class wxStaticText;

// The width of every page's input column (the height is left free).
wxSize GetMaxPanelWidth(wxWindow* window);
// Fixes the width of a page's settings column (minimum and maximum) at
// GetMaxPanelWidth, unless the toolkit's controls in it need more; returns
// the size fixed (height left free).
wxSize FixColumnWidth(wxWindow* column);

class ConstructionPanel : public wxPanel {
public:
    // The panel reads `editor`'s model and hands it every change.
    ConstructionPanel(wxWindow* parent, int id, kvistborg::Editor* editor);

    // The view whose own material texture "From file" replaces; not owned.
    void SetImageView(ImageView* view) { m_imageview = view; }

    // Brings every control into line with the model.
    void ModelChanged();
    // Writes the price units again in the currency now chosen.
    void ShowCurrency();
    // Lays the scrolled contents out again after rows were shown or hidden.
    void SendSizeEvent(int flags = 0) override;
    // The scrolled column, for a group of inputs from elsewhere to stand
    // in (see AddGroup).
    wxWindow* GetColumn() const;
    // Puts `group` (a child of GetColumn) at the bottom of the column and
    // widens the column when it needs more room.
    void AddGroup(wxWindow* group);

    // Show the rows that belong to one vivarium type.
    void PrepareForNormal();
    void PrepareForSlanting();
    void PrepareForCorner();
    void PrepareForAquarium();

    void TypeChanged(wxCommandEvent& event);
    void OnCheck(wxCommandEvent& event);
    void ChangeMaterial(wxCommandEvent& event);
    // "From file" confirmed with `path`: the view takes the picture as the
    // own material; false (and the material unchanged) when it cannot.
    bool TakeOwnMaterial(const wxString& path);
    void OnSpin(wxSpinEvent& event);

    // The box of one entered number.
    FocusedSpinCtrl* BoxOf(kvistborg::Input input) const;
    // What the line below the column says now (empty when nothing).
    wxString GetNotice() const;
    // The height of the column's rows with every row shown, trusses and
    // every type's baffles included.
    int GetFullHeight() const;

    const VivData* m_model;
    kvistborg::Editor* m_editor;
    wxChoice* m_type;
    wxCheckBox* m_exploded;
    wxCheckBox* m_truss;
    wxCheckBox* m_trussonly;
    FocusedSpinCtrl* m_trussw;
    FocusedSpinCtrl* m_trussh;
    FocusedSpinCtrl* m_truss_price;
    wxStaticText* m_trussh_label;
    wxStaticText* m_trussw_label;
    wxStaticText* m_truss_price_label;
    wxRadioBox* m_rb;
    FocusedSpinCtrl* m_thickness_spin;
    FocusedSpinCtrl* m_listprice_spin;
    FocusedSpinCtrl* m_price_spin;
    FocusedSpinCtrl* m_glassprice_spin;
    wxStaticText* m_mtrl_price;
    wxStaticText* m_glaslist_price_text;
    FocusedSpinCtrl* m_width;
    FocusedSpinCtrl* m_height;
    wxStaticText* m_depth_text;
    FocusedSpinCtrl* m_depth;
    FocusedSpinCtrl* m_lbaffle;
    wxStaticText* m_lowerbaffle_text;
    FocusedSpinCtrl* m_ubaffle;
    wxStaticText* m_upperbaffle_text;
    FocusedSpinCtrl* m_slant;
    wxStaticText* m_slant_text;
    FocusedSpinCtrl* m_rside;
    wxStaticText* m_rside_text;

private:
    // One row of a grid: the label, the box and the unit beside it.
    struct Row {
        wxStaticText* label;
        FocusedSpinCtrl* box;
        wxStaticText* unit;
    };
    // Adds the row of `input` to `grid`.
    Row AddRow(class wxFlexGridSizer* grid, kvistborg::Input input);

    // Shows or hides the optional dimension rows, then lays out.
    void ShowRows(bool depth, bool baffles, bool slant, bool sidebaffles);
    // Shows or hides the frame controls (sizes, price, "only trusses").
    void ShowTrussControls(bool show);
    // The numbers the boxes show.
    kvistborg::InputValues ShownValues() const;
    // Sets every box to `values`.
    void ShowValues(const kvistborg::InputValues& values);
    // Says `text` on the line below the column (nothing when empty).
    void SetNotice(const wxString& text);
    // A typed number the box refused or rounded: its reason goes on the line.
    void OnNumberNotice(wxCommandEvent& event);
    // The wheel over a control that has no keyboard focus scrolls the column.
    void OnWheel(wxMouseEvent& event);
    // The unit beside each optional box is shown with the box.
    void SyncUnits();

    // A label column of one grid: each label with its control.
    using LabelColumn = std::vector<std::pair<wxStaticText*, wxWindow*>>;

    // Lays out the scrolled contents and the panel.
    void Relayout();
    // Makes the column as wide as its rows need (at least GetMaxPanelWidth).
    void FitWidth();
    // Hides the box of a group whose controls are all hidden.
    void HideEmptyGroups();
    // Wraps the labels where the controls beside them got less than their
    // natural width; true when a label changed.
    static bool WrapLabelsToFit(const LabelColumn& rows);
    // The end of a material change: controls, view and results follow the
    // model.
    void FinishMaterialChange();

    wxScrolledWindow* m_scrolled;
    // The groups of controls, top to bottom.
    std::vector<wxStaticBoxSizer*> m_groups;
    wxStaticText* m_notice;
    wxString m_noticetext;
    std::array<FocusedSpinCtrl*, kvistborg::kInputCount> m_boxes{};
    std::vector<std::pair<wxStaticText*, wxWindow*>> m_units;
    // Every unit label with the unit it shows.
    std::vector<std::pair<wxStaticText*, kvistborg::Unit>> m_unitlabels;
    std::vector<LabelColumn> m_labelcolumns;
    ImageView* m_imageview = nullptr;

    wxDECLARE_EVENT_TABLE();
};
