/*
 * Turns lines of results into card pictures kept as GL textures, and draws them as flat quads over
 * the view. Prepare marks warning lines, wraps them to the room given, and looks the rows up in a
 * texture cache keyed by their text and darkness. Only a miss composes the RGBA picture from
 * paper, edge and each row's ink, and uploads it. The measured ink of each line is cached apart,
 * in Inks made on first use. Uploading, drawing and Trim need the view's GL context current.
 */
#include "gui/view3d/ResultCard.h"

#include "core/text/Translate.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

const int MARGIN = 8;   // from the view's edge to the card
const int PADDING = 6;  // from the card's edge to the text
const int LEADING = 2;  // between lines
// Cards kept as textures: the two of a view and the full screen note, with
// room for a few that change back and forth.
const size_t KEPT_CARDS = 8;

// A colour with alpha, each part 0 to 1.
struct Rgba {
    double r, g, b, a;
};

// `src` over the RGBA pixel `p`, neither premultiplied.
void Over(unsigned char* p, const Rgba& src)
{
    // Non-premultiplied over: the new alpha is src.a plus what shows through from below, and each
    // channel mixes by alpha and is divided by it; white at 0.82 over a clear pixel gives colour
    // 255 and alpha lround(209.1) = 209.
    const double below = p[3] / 255.0;
    const double out = src.a + below * (1 - src.a);
    // Both fully clear: the pixel stays as it was, and the division is never reached.
    if (out <= 0)
        return;
    const double part[3] = {src.r, src.g, src.b};
    for (int i = 0; i < 3; ++i) {
        const double c = (part[i] * 255 * src.a + p[i] * below * (1 - src.a)) / out;
        p[i] = static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 255.0)));
    }
    p[3] = static_cast<unsigned char>(std::lround(out * 255));
}

}  // namespace

ResultCard::ResultCard()
{
    const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // Only the system font's size is taken, at least 8 points and 10 without a font; the text is
    // set in a fixed-width family, kept as a native description.
    const int size = std::max(system.IsOk() ? system.GetPointSize() : 10, 8);
    const wxFont font(size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    m_font = font.GetNativeFontInfoDesc().utf8_string();
}

// The textures go with the view's context.
ResultCard::~ResultCard() = default;

bool ResultCard::IsWarning(const wxString& line)
{
    // A line is a warning when it holds the translated warning or error text anywhere in it.
    return line.Contains(Translate::String(T_SAFE_WARNING)) || line.Contains(Translate::String(T_SAFE_ERROR));
}

const TextInk& ResultCard::Inks::Of(const wxString& line)
{
    // An unused cache would grow with every edited number: start afresh
    // once it holds far more lines than any report has.
    if (ink.size() > 256)
        ink.clear();
    auto found = ink.find(line);
    if (found == ink.end())
        found = ink.emplace(line, text.Ink(line.utf8_string())).first;
    return found->second;
}

ResultCard::Inks& ResultCard::GetInks()
{
    if (!m_inks)
        m_inks = std::make_unique<Inks>(m_font);
    return *m_inks;
}

std::vector<unsigned> ResultCard::Release()
{
    // Hands back the ids of every kept texture and forgets them without deleting them, unlike
    // Trim, which deletes them itself.
    std::vector<unsigned> ids;
    for (const auto& kept : m_textures)
        ids.push_back(kept.second.id);
    m_textures.clear();
    return ids;
}

std::vector<ResultCard::Row> ResultCard::Wrap(const std::vector<Row>& lines, int room, Inks& inks)
{
    // A line wider than the view breaks at its spaces; the rest of it goes
    // on the next rows, indented as the line was. A single word wider than
    // the view stays whole.
    // Whole lines are measured by their ink, which is kept; only a line
    // that wraps is measured word by word.
    std::vector<Row> rows;
    for (const auto& [line, warn] : lines) {
        if (line.Strip(wxString::both).empty() || inks.Of(line).width <= room) {
            rows.push_back({line, warn});
            continue;
        }
        const CardText& text = inks.text;
        size_t lead = 0;
        while (lead < line.length() && line[lead] == ' ')
            ++lead;
        const wxString indent(' ', lead);
        wxString row = indent;
        bool first = true;
        // With '\0' as the escape character nothing is escaped; runs of spaces give empty words,
        // which are skipped.
        for (const wxString& word : wxSplit(line.Mid(lead), ' ', '\0')) {
            if (word.empty())
                continue;
            const wxString longer = row.length() == lead ? row + word : row + " " + word;
            // A row breaks only once it holds a word, so a word wider than room still gets a row
            // of its own.
            if (row.length() > lead && text.Width(longer.utf8_string()) > room) {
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

ResultCard::Picture ResultCard::Compose(const std::vector<Row>& rows, bool dark, Inks& inks)
{
    // Blank report lines keep their place but hold no ink.
    int pitch = 0;
    int widest = 0;
    for (const Row& row : rows) {
        if (row.text.Strip(wxString::both).empty())
            continue;
        const TextInk& ink = inks.Of(row.text);
        pitch = std::max(pitch, ink.height + LEADING);
        widest = std::max(widest, ink.width);
    }
    Picture card;
    if (pitch == 0)
        return card;
    const int w = card.width = widest + 2 * PADDING;
    // E.g. three rows whose tallest ink is 14 and widest 200: pitch 16, card 212 by 3 * 16 + 12 -
    // 2 = 58, the last row's leading dropped.
    const int h = card.height = static_cast<int>(rows.size()) * pitch + 2 * PADDING - LEADING;

    // The paper, and its edge drawn over it, once; then copied.
    unsigned char paper[4] = {0, 0, 0, 0};
    Over(paper, dark ? Rgba{0.08, 0.08, 0.1, 0.78} : Rgba{1, 1, 1, 0.82});
    unsigned char edge[4] = {paper[0], paper[1], paper[2], paper[3]};
    // E.g. black at 0.2 over the light paper (255, 255, 255, 209) gives the edge (195, 195, 195,
    // 218).
    Over(edge, dark ? Rgba{1, 1, 1, 0.25} : Rgba{0, 0, 0, 0.2});
    card.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        unsigned char* p = &card.rgba[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, p += 4)
            std::copy(paper, paper + 4, p);
    }
    auto edgeAt = [&](int x, int y) { std::copy(edge, edge + 4, &card.rgba[(static_cast<size_t>(y) * w + x) * 4]); };
    for (int x = 0; x < w; ++x) {
        edgeAt(x, 0);
        edgeAt(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        edgeAt(0, y);
        edgeAt(w - 1, y);
    }

    // Each row's text stands on the row's foot, as the lines of a page.
    int foot = PADDING;
    for (const Row& row : rows) {
        foot += pitch;
        if (row.text.Strip(wxString::both).empty())
            continue;
        Rgba colour = dark ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1};
        if (row.warn)
            colour = dark ? Rgba{1, 0.45, 0.4, 1} : Rgba{0.8, 0.05, 0, 1};
        const TextInk& ink = inks.Of(row.text);
        // The foot moves down a pitch before each row, blank or not, so the tallest ink starts at
        // PADDING: foot 6 + 16 = 22, top 22 - 2 - 14 = 6; shorter inks sit lower on the same foot.
        const int top = foot - LEADING - ink.height;
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                // The ink holds one coverage level per pixel, 0 to 255; it becomes the alpha of
                // the text colour laid over the card.
                const int k = ink.level[static_cast<size_t>(y) * ink.width + x];
                if (k == 0)
                    continue;
                colour.a = k / 255.0;
                Over(&card.rgba[(static_cast<size_t>(top + y) * w + PADDING + x) * 4], colour);
            }
        }
    }
    return card;
}

ResultCard::Prepared ResultCard::Prepare(const std::vector<wxString>& lines, int room, bool dark)
{
    if (lines.empty())
        return {};
    std::vector<Row> marked;
    for (const wxString& line : lines)
        marked.push_back({line, IsWarning(line)});
    const std::vector<Row> rows = Wrap(marked, std::max(room, 1), GetInks());
    // The key is the wrapped rows and the darkness, so the same lines wrapped differently at
    // another width get their own texture.
    const wxString key = KeyOf(rows, dark);

    auto found = m_textures.find(key);
    if (found == m_textures.end()) {
        const Picture card = Compose(rows, dark, GetInks());
        ++m_composed;
        if (card.rgba.empty())
            return {};
        const GLuint id = Upload(card);
        found = m_textures.emplace(key, Texture{id, card.width, card.height}).first;
    }
    return {found->second.id, found->second.width, found->second.height};
}

void ResultCard::Put(const Prepared& card, int left, int top, int w, int h)
{
    // Cleared first, so after a skipped card the size read back is zero, not the previous card's.
    m_width = m_height = 0;
    if (card.width < 1 || card.height < 1 || w < 1 || h < 1)
        return;
    m_left = left;
    m_top = top;
    m_width = card.width;
    m_height = card.height;
    DrawQuad(card.id, m_left, m_top, m_width, m_height, w, h);
}

void ResultCard::Draw(const std::vector<wxString>& lines, CardPlace place, int w, int h, bool dark)
{
    m_width = m_height = 0;
    if (lines.empty() || w < 1 || h < 1)
        return;
    // Trim runs before Prepare, so the texture Prepare returns is not deleted before it is drawn.
    Trim();
    const Prepared card = Prepare(lines, RoomIn(w), dark);
    // E.g. w 800 and a card 212 wide: left 294; a card wider than the view keeps the margin at its
    // left.
    const int left = place == CardPlace::TopCentre ? std::max(MARGIN, (w - card.width) / 2) : MARGIN;
    // A card taller than the room above the bottom margin is pinned to the view's top edge.
    const int top = place == CardPlace::BottomLeft ? std::max(0, h - MARGIN - card.height) : MARGIN;
    Put(card, left, top, w, h);
}

void ResultCard::Trim()
{
    // The whole cache goes once it holds KEPT_CARDS textures, not one card at a time; later cards
    // are composed again.
    if (m_textures.size() < KEPT_CARDS)
        return;
    for (auto& kept : m_textures)
        glDeleteTextures(1, &kept.second.id);
    m_textures.clear();
}

int ResultCard::Margin()
{
    return MARGIN;
}

wxString ResultCard::KeyOf(const std::vector<Row>& rows, bool dark)
{
    // E.g. dark rows a and b give d, newline, a, newline, b, newline; the prefix keeps light and
    // dark cards of one text apart.
    wxString key = dark ? "d\n" : "l\n";
    for (const Row& row : rows)
        key << row.text << "\n";
    return key;
}

int ResultCard::RoomIn(int w)
{
    // E.g. a view 800 wide leaves 800 - 16 - 12 = 772 pixels for text; a tiny view still gets 1.
    return std::max(w - 2 * MARGIN - 2 * PADDING, 1);
}

unsigned ResultCard::Upload(const Picture& card)
{
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, card.width, card.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 card.rgba.data());
    // One texel a pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

void ResultCard::DrawQuad(unsigned id, int left, int top, int width, int height, int w, int h)
{
    // Pixel coordinates over the whole view, y flipped so left and top count from the top-left
    // corner, as the card's place does.
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, h, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The card lies over the scene whatever its depth, lighting or facing, blended by its own
    // non-premultiplied alpha.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
    glColor4f(1, 1, 1, 1);
    const float x0 = static_cast<float>(left), y0 = static_cast<float>(top);
    const float x1 = x0 + width, y1 = y0 + height;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(x0, y0);
    glTexCoord2f(1, 0);
    glVertex2f(x1, y0);
    glTexCoord2f(1, 1);
    glVertex2f(x1, y1);
    glTexCoord2f(0, 1);
    glVertex2f(x0, y1);
    glEnd();
    // Texturing and blending go off and depth testing back on; lighting, culling and both matrices
    // stay as set here.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}
