// Info texts: rows with formatting escapes, drawn into a panel.
#include "platform/graphics_tools/infotext.h"

#include <cstdarg>
#include <cstdio>

#include "platform/graphics_tools/styled_text.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/transcript.h"

namespace {
std::string Format(const char* format, va_list ap) {
  char buf[2048];
  std::vsnprintf(buf, sizeof buf, format ? format : "", ap);
  return buf;
}

void Draw_Row(const std::string& t, int x, int y, int base_font, int x_limit) {
  Draw_Styled_Text(t, x, y, base_font, x_limit);
}
}  // namespace

InfoText* newEmptyInfoText() { return new InfoText; }
void deleteInfoText(InfoText* info) { delete info; }

int addInfoTextRow(InfoText* info, int level, const char* format, ...) {
  if (!info) return -1;
  va_list ap;
  va_start(ap, format);
  info->rows.push_back({level, Format(format, ap)});
  va_end(ap);
  return int(info->rows.size()) - 1;
}

int addInfoText(InfoText* info, const char* format, ...) {
  if (!info) return -1;
  va_list ap;
  va_start(ap, format);
  info->rows.push_back({1, Format(format, ap)});
  va_end(ap);
  return int(info->rows.size()) - 1;
}

int appendInfoText(InfoText* info, const char* format, ...) {
  if (!info) return -1;
  va_list ap;
  va_start(ap, format);
  std::string t = Format(format, ap);
  va_end(ap);
  if (info->rows.empty()) info->rows.push_back({1, ""});
  info->rows.back().text += t;
  return int(info->rows.size()) - 1;
}

void truncateInfoTextRows(InfoText* info, int count) {
  if (!info) return;
  if (count < 0) count = 0;
  if (size_t(count) < info->rows.size()) info->rows.resize(size_t(count));
  if (info->first_row > count) info->first_row = 0;
}

int countInfoTextRows(const InfoText* info) { return info ? int(info->rows.size()) : 0; }

void activateInfoText(InfoText* info, int x0, int y0, int x1, int y1, const void*) {
  if (!info) return;
  info->x0 = x0; info->y0 = y0; info->x1 = x1; info->y1 = y1;
  info->active = 1;
  redrawInfoText(info);
}

void changeActivityInfoText(InfoText* info, int activity) {
  if (!info) return;
  info->active = activity;
  redrawInfoText(info);
}

void deactivateInfoText(InfoText* info) {
  if (info) info->active = 0;
}

void redrawInfoText(InfoText* info) {
  if (!info || info->active != 1 || info->x1 < info->x0) return;
  int fg = pxQFgc();
  int cx0, cy0, cx1, cy1;
  pxQVwp(&cx0, &cy0, &cx1, &cy1);
  pxView(info->x0, info->y0, info->x1, info->y1);
  pxFgc(WHITE_CI);
  pxRect(info->x0, info->y0, info->x1, info->y1);
  int step = RFont_Height(0x1000) + 2;
  int y = info->y0 + step;
  for (size_t r = size_t(info->first_row); r < info->rows.size() && y <= info->y1 + step; ++r) {
    const InfoTextRow& row = info->rows[r];
    pxFgc(row.level == 0 ? BLUE_CI : BLACK_CI);
    int indent = row.level == 1 ? 14 : row.level == 2 ? 6 : 2;
    Draw_Row(row.text, info->x0 + indent, y, 0x1000, info->x1);
    y += step;
  }
  pxView(cx0, cy0, cx1, cy1);
  pxFgc(fg);
  for (const InfoTextRow& row : info->rows) Transcript_Line("info", Plain_Styled_Text(row.text).c_str());
}

std::string plainInfoTextRow(const InfoText* info, int row) {
  if (!info || row < 0 || size_t(row) >= info->rows.size()) return "";
  return Plain_Styled_Text(info->rows[size_t(row)].text);
}
