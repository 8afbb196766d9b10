#include "gui/view3d/ResultCard.h"

#include "core/text/Translate.h"
#include "gui/view3d/wxGLString.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <wx/arrstr.h>

#include <algorithm>

namespace {

const int MARGIN = 8;   // from the view's edge to the card
const int PADDING = 6;  // from the card's edge to the text
const int LEADING = 2;  // between lines

}  // namespace

ResultCard::ResultCard()
{
    const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int size = std::max(system.IsOk() ? system.GetPointSize() : 10, 8);
    m_font = wxFont(size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
}

ResultCard::~ResultCard() = default;

bool ResultCard::IsWarning(const wxString& line)
{
    return line.Contains(Translate::String(T_SAFE_WARNING)) || line.Contains(Translate::String(T_SAFE_ERROR));
}

wxGLString& ResultCard::Text(const wxString& line)
{
    // An unused cache would grow with every edited number: start afresh
    // once it holds far more lines than any report has.
    if (m_cache.size() > 256)
        m_cache.clear();
    std::unique_ptr<wxGLString>& text = m_cache[line];
    if (!text) {
        wxBitmap measure(1, 1);
        wxMemoryDC dc(measure);
        text = std::make_unique<wxGLString>(line);
        text->setFont(m_font);
        text->consolidate(&dc);
    }
    return *text;
}

void ResultCard::Forget()
{
    for (auto& entry : m_cache)
        entry.second->forgetTexture();
    m_cache.clear();
}

std::vector<ResultCard::Row> ResultCard::Wrap(const std::vector<wxString>& lines, int room)
{
    // A line wider than the view breaks at its spaces; the rest of it goes
    // on the next rows, indented as the line was. A single word wider than
    // the view stays whole.
    wxBitmap measure(1, 1);
    wxMemoryDC dc(measure);
    dc.SetFont(m_font);
    std::vector<Row> rows;
    for (const wxString& line : lines) {
        const bool warn = IsWarning(line);
        if (line.Strip(wxString::both).empty() || dc.GetTextExtent(line).GetWidth() <= room) {
            rows.push_back({line, warn});
            continue;
        }
        size_t lead = 0;
        while (lead < line.length() && line[lead] == ' ')
            ++lead;
        const wxString indent(' ', lead);
        wxString row = indent;
        bool first = true;
        for (const wxString& word : wxSplit(line.Mid(lead), ' ', '\0')) {
            if (word.empty())
                continue;
            const wxString longer = row.length() == lead ? row + word : row + " " + word;
            if (row.length() > lead && dc.GetTextExtent(longer).GetWidth() > room) {
                rows.push_back({row, warn});
                row = indent + (first ? "  " : "") + word;
                first = false;
                continue;
            }
            row = longer;
        }
        rows.push_back({row, warn});
    }
    return rows;
}

void ResultCard::Draw(const std::vector<wxString>& lines, CardPlace place, int w, int h, bool dark)
{
    m_width = m_height = 0;
    if (lines.empty() || w < 1 || h < 1)
        return;
    const std::vector<Row> rows = Wrap(lines, std::max(w - 2 * MARGIN - 2 * PADDING, 1));
    // Blank report lines keep their place but make no texture.
    int pitch = 0;
    int widest = 0;
    for (const Row& row : rows) {
        if (row.text.Strip(wxString::both).empty())
            continue;
        wxGLString& text = Text(row.text);
        pitch = std::max(pitch, text.h + LEADING);
        widest = std::max(widest, text.w);
    }
    if (pitch == 0)
        return;
    const int n = static_cast<int>(rows.size());
    m_width = widest + 2 * PADDING;
    m_height = n * pitch + 2 * PADDING - LEADING;
    m_left = place == CardPlace::TopCentre ? std::max(MARGIN, (w - m_width) / 2) : MARGIN;
    m_top = place == CardPlace::BottomLeft ? std::max(0, h - MARGIN - m_height) : MARGIN;

    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, h, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glDisable(GL_TEXTURE_2D);
    if (dark)
        glColor4f(0.08f, 0.08f, 0.1f, 0.78f);
    else
        glColor4f(1.0f, 1.0f, 1.0f, 0.82f);
    glRecti(m_left, m_top, m_left + m_width, m_top + m_height);
    if (dark)
        glColor4f(1.0f, 1.0f, 1.0f, 0.25f);
    else
        glColor4f(0.0f, 0.0f, 0.0f, 0.2f);
    glLineWidth(1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(m_left + 0.5f, m_top + 0.5f);
    glVertex2f(m_left + m_width - 0.5f, m_top + 0.5f);
    glVertex2f(m_left + m_width - 0.5f, m_top + m_height - 0.5f);
    glVertex2f(m_left + 0.5f, m_top + m_height - 0.5f);
    glEnd();

    glEnable(GL_TEXTURE_2D);
    int bottom = m_top + PADDING;
    for (const Row& row : rows) {
        bottom += pitch;
        if (row.text.Strip(wxString::both).empty())
            continue;
        if (row.warn)
            glColor3f(dark ? 1.0f : 0.8f, dark ? 0.45f : 0.05f, dark ? 0.4f : 0.0f);
        else if (dark)
            glColor3f(1, 1, 1);
        else
            glColor3f(0, 0, 0);
        wxGLString& text = Text(row.text);
        text.bind();
        text.render(m_left + PADDING, bottom - LEADING);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}
