/*
 * Turns label text into positioned pieces and white textures for one SDL renderer, opening fonts
 * per pixel size and weight as they are first asked for. Layout splits runs into lines through
 * Build, which measures each piece with Measure; Get renders one string to a texture. Results are
 * kept in maps keyed by text, size and weight, and stamped with the current frame number. EndFrame
 * advances that number and drops stale entries, so a pointer from Get or a reference from Layout
 * is to be used before the next EndFrame.
 */
#include "view/TextCache.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/values/Utf8.h"

#ifndef STARHOLD_FONT_DIR
#define STARHOLD_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine::view {

namespace {

// Entries beyond these counts are candidates for dropping once unused for kKeepFrames.
constexpr size_t kMaxTextures = 768;
constexpr size_t kMaxLayouts = 1024;
constexpr uint64_t kKeepFrames = 120;

// Size and weight come first, then a separator: "Hi" at 16 px bold gives "16b", the separator
// byte, "Hi". The separator keeps text that starts with a digit or letter apart from the prefix.
std::string TextKey(const std::string& text, int px, bool bold) {
    return fmt::format("{}{}\x1f{}", px, bold ? 'b' : 'r', text);
}

// Does nothing until the map outgrows its limit; then it drops every stale entry, not just the
// surplus. An entry last used in frame 10 survives frame 130 and goes in frame 131. The drop
// callback runs before the erase because the entry may hold a handle that its own destructor does
// not free.
template <typename Map, typename Drop>
void Sweep(Map& map, size_t limit, uint64_t frame, Drop drop) {
    if (map.size() <= limit) return;
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.lastUse + kKeepFrames < frame) {
            drop(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

int TextLayout::width() const {
    int w = 0;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    return w;
}

// The regular font is required and leaves the cache without text when missing. A missing bold file
// only clears its path, which makes Font thicken the regular face instead. Opening one size at the
// end proves that the file can be read as a font.
TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    regularPath_ = std::string(STARHOLD_FONT_DIR) + "/DejaVuSans.ttf";
    boldPath_ = std::string(STARHOLD_FONT_DIR) + "/DejaVuSans-Bold.ttf";
    std::error_code ec;
    if (!std::filesystem::exists(regularPath_, ec)) {
        Debug::LogError(fmt::format("view: font file {} not found; text is not drawn", regularPath_));
        return;
    }
    if (!std::filesystem::exists(boldPath_, ec)) boldPath_.clear();
    if (TTF_Init() != 0) {
        Debug::LogError(fmt::format("view: the font engine did not start: {}", TTF_GetError()));
        return;
    }
    ttfStarted_ = true;
    fontOk_ = Font(16, false) != nullptr;
}

// Textures belong to the renderer, so the cache has to be destroyed before it. Fonts must be
// closed before the library shuts down, and the shutdown runs only if the start succeeded.
TextCache::~TextCache() {
    for (auto& [key, e] : textures_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(int px, bool bold) {
    if (!ttfStarted_) return nullptr;
    px = std::clamp(px, kMinPx, kMaxPx);
    auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    bool synth = bold && boldPath_.empty();
    TTF_Font* font = TTF_OpenFont(bold && !synth ? boldPath_.c_str() : regularPath_.c_str(), px);
    if (!font) {
        Debug::LogError(
            fmt::format("view: font {} at {} px did not open: {}", regularPath_, px, TTF_GetError()));
    } else if (synth) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failed open is stored as null too, so it is logged once per size and weight and not tried
    // again for each label.
    fonts_[key] = font;
    return font;
}

// Without a font the pixel size stands in, so layouts still have a height.
int TextCache::LineSkip(int px, bool bold) {
    TTF_Font* f = Font(px, bold);
    return f ? TTF_FontLineSkip(f) : px;
}

int TextCache::Measure(std::string_view text, int px, bool bold) {
    if (text.empty()) return 0;
    TTF_Font* f = Font(px, bold);
    if (!f) return 0;
    int w = 0, h = 0;
    // The view may not end in a zero byte, which the SDL_ttf call needs, hence the copy.
    std::string s(text);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

const TextTexture* TextCache::Get(const std::string& text, int px, bool bold) {
    if (text.empty() || !fontOk_) return nullptr;
    px = std::clamp(px, kMinPx, kMaxPx);
    std::string key = TextKey(text, px, bold);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        TexEntry e;
        if (TTF_Font* f = Font(px, bold)) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                // The texture holds its own copy of the pixels, so the surface can be freed once
                // its size is read.
                e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.tex.width = s->w;
                e.tex.height = s->h;
                SDL_FreeSurface(s);
                if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // Stored even when rendering failed, with a null texture, so the failure is not repeated
        // every frame. Map nodes stay put when the table grows, which keeps pointers returned
        // earlier valid.
        it = textures_.emplace(std::move(key), e).first;
    }
    it->second.lastUse = frame_;
    return it->second.tex.texture ? &it->second.tex : nullptr;
}

const TextLayout& TextCache::Layout(const std::vector<ui::TextRun>& runs, int px, int wrapWidth) {
    px = std::clamp(px, kMinPx, kMaxPx);
    // A negative wrap width means no wrapping, as 0 does, so both share a key. The key takes only
    // text and weight from each run; pieces refer back to their run by index for the rest.
    std::string key = fmt::format("{}|{}", px, std::max(wrapWidth, 0));
    for (const ui::TextRun& r : runs) {
        key += r.bold ? "\x1e" : "\x1d";
        key += r.text;
    }
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(std::move(key), LayoutEntry{Build(runs, px, wrapWidth), 0}).first;
    it->second.lastUse = frame_;
    return it->second.layout;
}

// Works in three passes: cut the runs into words, spaces and line breaks; fill lines greedily;
// then measure and place the pieces. Empty input still gives one empty line, so its height is one
// line skip.
TextLayout TextCache::Build(const std::vector<ui::TextRun>& runs, int px, int wrapWidth) {
    TextLayout layout;
    layout.px = px;
    layout.lineSkip = LineSkip(px);

    struct Token {
        std::string text;
        int run = 0;
        bool bold = false;
        bool space = false;
        bool newline = false;
    };
    std::vector<Token> tokens;
    for (size_t ri = 0; ri < runs.size(); ++ri) {
        const std::string& t = runs[ri].text;
        for (size_t i = 0; i < t.size();) {
            Token tok{std::string(), static_cast<int>(ri), runs[ri].bold, false, false};
            if (t[i] == '\n') {
                tok.newline = true;
                ++i;
            } else if (t[i] == ' ') {
                tok.space = true;
                while (i < t.size() && t[i] == ' ') tok.text += t[i++];
            } else {
                while (i < t.size() && t[i] != ' ' && t[i] != '\n') tok.text += t[i++];
            }
            tokens.push_back(std::move(tok));
        }
    }

    std::vector<std::vector<Token>> lines(1);
    int lineWidth = 0;
    auto breakLine = [&] {
        lines.emplace_back();
        lineWidth = 0;
    };
    auto append = [&](const Token& tok, int w) {
        auto& line = lines.back();
        // Neighbouring tokens of one run are joined, so a line needs one piece, and later one
        // texture, per run and not per word.
        if (!line.empty() && line.back().run == tok.run)
            line.back().text += tok.text;
        else
            line.push_back(tok);
        lineWidth += w;
    };
    const bool wrap = wrapWidth > 0;
    for (const Token& tok : tokens) {
        if (tok.newline) {
            breakLine();
            continue;
        }
        int w = Measure(tok.text, px, tok.bold);
        // With a limit of 100, a word of 60, a space of 5 and a word of 40 reach 105, so the
        // second word starts a new line. A space that overflows is swallowed by the break and does
        // not indent the next line.
        if (wrap && lineWidth + w > wrapWidth && !lines.back().empty()) {
            breakLine();
            if (tok.space) continue;
        }
        if (wrap && w > wrapWidth && !tok.space) {
            // A word longer than the line (or text without spaces) breaks between characters.
            for (size_t i = 0; i < tok.text.size();) {
                size_t n = engine::utf8::NextChar(tok.text, i) - i;
                Token part = tok;
                part.text = tok.text.substr(i, n);
                int cw = Measure(part.text, px, tok.bold);
                // A character wider than the whole line still goes on an empty line, so the loop
                // always moves on.
                if (lineWidth + cw > wrapWidth && !lines.back().empty()) breakLine();
                append(part, cw);
                i += n;
            }
            continue;
        }
        append(tok, w);
    }

    for (auto& tokensOfLine : lines) {
        TextLine line;
        int x = 0;
        for (Token& tok : tokensOfLine) {
            TextPiece p;
            p.text = std::move(tok.text);
            p.run = tok.run;
            p.bold = tok.bold;
            p.x = x;
            // Measured again on the joined text, because kerning can make it differ from the sum
            // of its tokens.
            p.width = Measure(p.text, px, p.bold);
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        // Spaces at a wrapped line's end take no room.
        while (!line.pieces.empty()) {
            TextPiece& last = line.pieces.back();
            size_t keep = last.text.find_last_not_of(' ');
            if (keep == std::string::npos) {
                // The piece was only spaces: the line now ends where it began, and the piece
                // before it is checked in turn.
                x = last.x;
                line.pieces.pop_back();
                continue;
            }
            if (keep + 1 < last.text.size()) {
                last.text.resize(keep + 1);
                last.width = Measure(last.text, px, last.bold);
                x = last.x + last.width;
            }
            break;
        }
        line.width = x;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

void TextCache::EndFrame() {
    // Counting up first means entries used in the frame just drawn are one frame old here, far
    // from being dropped.
    ++frame_;
    Sweep(textures_, kMaxTextures, frame_, [](TexEntry& e) {
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    });
    Sweep(layouts_, kMaxLayouts, frame_, [](LayoutEntry&) {});
}

}  // namespace engine::view
