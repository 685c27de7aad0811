#pragma once
// The six colour schemes of the menus (超级菜单): 1 蓝色海洋, 2 灰色水泥, 3 雅绿树林, 4 粉红女孩,
// 5 青春四射, 6 古朴纯然. A scheme is a style sheet for the menu bar and every menu.

#include <QColor>
#include <QString>

namespace qv {

constexpr int kColourSchemeCount = 6;

// Menu-item caption of a scheme ("&1、蓝色海洋" ...).
QString colourSchemeCaption(int scheme);
QString colourSchemeStyleSheet(int scheme);

// Black or white, whichever contrasts more with `background` (WCAG contrast ratio).
QColor readableTextOn(const QColor& background);
double contrastRatio(const QColor& a, const QColor& b);

} // namespace qv
