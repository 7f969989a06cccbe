/*
 * Turns a string with bold, size and colour tags into positioned pieces of text. The markup is
 * first parsed into runs of one style, the runs are cut into measured tokens, the tokens are
 * gathered into lines, and the lines are aligned inside the given box. Tokens refer to runs by
 * index and view their text, so the runs must stay unchanged until the pieces have copied it. With
 * best fit on, this whole pass is repeated at different sizes, since wrapping depends on the
 * measured widths.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The whole style is saved when a tag opens, but a closing tag restores only its own field, so
// overlapping pairs such as <b><size=20></b></size> still unwind correctly.
struct StyleState {
  int size;
  Color color;
  bool bold;
};

// The match is exact and case-sensitive; out is left untouched when the name is unknown.
bool NamedColor(std::string_view name, Color& out) {
  static const struct {
    const char* name;
    uint32_t hex;
  } kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},
                {"green", 0x00FF00}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
                {"orange", 0xFFA500}, {"grey", 0x808080}, {"gray", 0x808080}};
  for (auto& n : kNames)
    if (name == n.name) {
      out = Color::FromHex(n.hex);
      return true;
    }
  return false;
}

// Takes the length from the lead byte: 0xE2 >> 4 is 14, so 3 bytes. Stray continuation bytes and
// invalid leads count as 1, so the tokenizer always moves forward.
size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 6) return 2;
  if ((c >> 4) == 14) return 3;
  if ((c >> 3) == 30) return 4;
  return 1;
}

// Bytes from 0x80 up are excluded, which makes each non-ASCII code point a token of its own, with
// a possible line break on either side.
bool IsWordChar(unsigned char c) { return c < 0x80 && c != ' ' && c != '\n' && c != '\t'; }

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  std::vector<StyleState> sizes, colors, bolds;
  StyleState cur{base.size, base.color, base.bold};
  std::string pending;
  // Has to run before cur changes, because the pending text belongs to the style in force until
  // then.
  auto flush = [&] {
    if (pending.empty()) return;
    runs.push_back({std::move(pending), cur.size, cur.color, cur.bold});
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (base.richText && text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        if (tag == "b") {
          flush();
          bolds.push_back(cur);
          cur.bold = true;
        } else if (tag == "/b" && !bolds.empty()) {
          flush();
          cur.bold = bolds.back().bold;
          bolds.pop_back();
        } else if (tag.substr(0, 5) == "size=") {
          int v = 0;
          auto num = tag.substr(5);
          auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
          // The whole value must be a positive number that fits an int; "12px" or "-3" leaves the
          // tag in the text as written.
          if (ec == std::errc() && end == num.data() + num.size() && v > 0) {
            flush();
            sizes.push_back(cur);
            // With tagScale 0.5, size=5 gives 2.5 and rounds to 3; the lower bound keeps tiny
            // results at 1.
            cur.size = std::max(1, int(std::lround(float(v) * base.tagScale)));
          } else {
            handled = false;
          }
        } else if (tag == "/size" && !sizes.empty()) {
          flush();
          cur.size = sizes.back().size;
          sizes.pop_back();
        } else if (tag.substr(0, 6) == "color=") {
          std::string_view v = tag.substr(6);
          // The length check keeps a lone quote from being taken as both the opening and the
          // closing one.
          if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
          Color c;
          if ((!v.empty() && v[0] == '#') ? Color::Parse(v, c) : NamedColor(v, c)) {
            flush();
            colors.push_back(cur);
            cur.color = c;
          } else {
            handled = false;
          }
        } else if (tag == "/color" && !colors.empty()) {
          flush();
          cur.color = colors.back().color;
          colors.pop_back();
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // For an unhandled tag only the '<' is copied and scanning resumes right after it, so in "<a
    // <b>" the inner <b> still takes effect.
    pending.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

namespace {

// A token: a word of ASCII characters, one other code point, a space or a line break.
struct Token {
  std::string_view text;
  size_t run;
  bool space, newline;
  float width;
};

TextLayoutResult LayoutAtSize(std::string_view text, const TextStyle& style, int size,
                              float width, float height, const TextMeasurer& m) {
  TextStyle s = style;
  // Tag sizes shrink and grow with the base: for a style of size 20 laid out at 10, k is 0.5 and
  // <size=40> becomes 20.
  float k = style.size > 0 ? float(size) / float(style.size) : 1;
  s.size = size;
  s.tagScale = style.tagScale * k;
  std::vector<TextRun> runs = ParseRichText(text, s);
  std::vector<Token> tokens;
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string_view t = runs[r].text;
    size_t i = 0;
    while (i < t.size()) {
      unsigned char c = static_cast<unsigned char>(t[i]);
      size_t n = 1;
      if (c == '\n') {
        tokens.push_back({t.substr(i, 1), r, false, true, 0});
        ++i;
        continue;
      }
      if (c == ' ' || c == '\t') {
        n = 1;
      } else if (IsWordChar(c)) {
        while (i + n < t.size() && IsWordChar(static_cast<unsigned char>(t[i + n]))) ++n;
      } else {
        // A sequence cut short at the end of the run is clipped to the bytes that remain.
        n = std::min(Utf8Length(c), t.size() - i);
      }
      std::string_view piece = t.substr(i, n);
      tokens.push_back({piece, r, c == ' ' || c == '\t', false,
                        float(m.width(piece, runs[r].size, runs[r].bold))});
      i += n;
    }
  }

  struct Line {
    size_t begin, end;  // token range
    float width = 0;
    int ascent = 0, skip = 0;
  };
  std::vector<Line> lines;
  Line line{0, 0};
  auto endLine = [&](size_t end) {
    line.end = end;
    // Trailing spaces do not count towards alignment.
    float w = 0;
    size_t last = line.end;
    while (last > line.begin && tokens[last - 1].space) --last;
    for (size_t t = line.begin; t < last; ++t) w += tokens[t].width;
    line.width = w;
    int asc = 0, skip = 0;
    for (size_t t = line.begin; t < line.end; ++t) {
      TextMetrics tm = m.metrics(runs[tokens[t].run].size, runs[tokens[t].run].bold);
      asc = std::max(asc, tm.ascent);
      skip = std::max(skip, tm.lineSkip);
    }
    // An empty line has no tokens to measure, so it takes its height from the base style.
    if (skip == 0) {
      TextMetrics tm = m.metrics(size, style.bold);
      asc = tm.ascent;
      skip = tm.lineSkip;
    }
    line.ascent = asc;
    line.skip = skip;
    lines.push_back(line);
    line = Line{end, end};
  };
  float x = 0;
  for (size_t t = 0; t < tokens.size(); ++t) {
    const Token& tok = tokens[t];
    if (tok.newline) {
      endLine(t);
      // Steps over the line break token, so it belongs to neither line.
      line.begin = line.end = t + 1;
      x = 0;
      continue;
    }
    // x > 0 lets a token wider than the box stay alone on its line instead of breaking forever.
    // Spaces never cause a break; they hang past the edge and are left out of the line's width.
    if (style.wrap && x > 0 && x + tok.width > width + 0.5f && !tok.space) {
      endLine(t);
      x = 0;
    }
    if (x == 0 && tok.space && line.begin == t && !lines.empty() && style.wrap) {
      // A space that wrapped to the start of a line is dropped.
      line.begin = line.end = t + 1;
      continue;
    }
    x += tok.width;
  }
  // Runs even without tokens, so empty text still yields one line.
  endLine(tokens.size());

  TextLayoutResult out;
  out.usedSize = size;
  float y = 0;
  float contentW = 0;
  std::vector<float> tops;
  size_t kept = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    float lh = float(lines[l].skip) * (l + 1 < lines.size() ? style.lineSpacing : 1.f);
    float bottom = y + float(lines[l].skip);
    // The first line is kept even when it is too tall, so kept is at least 1.
    if (style.truncate && l > 0 && bottom > height + 0.5f) {
      out.fits = false;
      break;
    }
    if (bottom > height + 0.5f) out.fits = false;
    tops.push_back(y);
    contentW = std::max(contentW, lines[l].width);
    ++kept;
    y += lh;
  }
  // Removes the spacing added after the last kept line: two lines of skip 20 with spacing 1.5 have
  // tops 0 and 30 and a height of 50.
  if (kept > 0) y = tops.back() + float(lines[kept - 1].skip);
  if (contentW > width + 0.5f) out.fits = false;
  out.contentWidth = contentW;
  out.contentHeight = y;

  int h = int(style.alignment) % 3;  // 0 left, 1 centre, 2 right
  int v = int(style.alignment) / 3;  // 0 upper, 1 middle, 2 lower
  // Negative when the content is taller than the box, so middle alignment overflows equally above
  // and below.
  float oy = v == 0 ? 0 : (v == 1 ? (height - y) / 2 : height - y);
  for (size_t l = 0; l < kept; ++l) {
    const Line& ln = lines[l];
    float lx = h == 0 ? 0 : (h == 1 ? (width - ln.width) / 2 : width - ln.width);
    float px = lx;
    // Merge neighbouring tokens of one run into one piece.
    size_t t = ln.begin;
    while (t < ln.end) {
      size_t r = tokens[t].run;
      PlacedText p;
      // Only the placed position is rounded; px keeps its fraction, so rounding errors don't build
      // up along the line.
      p.x = std::round(px);
      p.y = std::round(oy + tops[l]);
      p.size = runs[r].size;
      p.color = runs[r].color;
      p.bold = runs[r].bold;
      // How far this piece's ascent falls short of the line's tallest, for example 30 - 12 = 18,
      // as needed for a shared baseline.
      p.ascentOffset = float(ln.ascent - m.metrics(p.size, p.bold).ascent);
      while (t < ln.end && tokens[t].run == r) {
        p.text.append(tokens[t].text);
        px += tokens[t].width;
        ++t;
      }
      out.pieces.push_back(std::move(p));
    }
  }
  return out;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float width,
                            float height, const TextMeasurer& measure) {
  if (!style.bestFit) return LayoutAtSize(text, style, style.size, width, height, measure);
  // A maxSize below minSize is raised to minSize, leaving one candidate.
  int hi = std::max(style.minSize, style.maxSize), lo = std::max(1, style.minSize);
  TextLayoutResult best;
  // The largest size that fits, found by bisection (fit is monotonic in size).
  int good = -1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    TextLayoutResult r = LayoutAtSize(text, style, mid, width, height, measure);
    if (r.fits) {
      good = mid;
      best = std::move(r);
      // For sizes 10 to 40, 25 is tried first; if it fits the search goes on in 26 to 40,
      // otherwise in 10 to 24.
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // Nothing fitted, so the smallest size is laid out anyway and the result reports fits as false.
  if (good < 0) return LayoutAtSize(text, style, std::max(1, style.minSize), width, height, measure);
  return best;
}

}  // namespace engine
