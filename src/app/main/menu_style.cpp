/*
 * Builds Qt style sheets for the menu bar and all menus from six fixed colour schemes, and
 * computes WCAG contrast to choose black or white text for a background. Scheme numbers run from 1
 * to 6, and any other number falls back to scheme 1. colourSchemeStyleSheet fills one template
 * from a scheme's colours, while contrastRatio and readableTextOn work on any QColor.
 */
#include "app/main/menu_style.h"

#include "core/translate.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Each colour is a CSS hex string used directly in the style sheet. The caption is only marked for
// translation; colourSchemeCaption returns it as written.
struct Scheme {
    const char* caption;
    const char* barTop;    // menu bar gradient
    const char* barBottom;
    const char* menuBack;  // menu background
    const char* stripe;    // the icon stripe at the left of a menu
    const char* highlight; // selected item
    const char* text;
    const char* highlightText;
};

const Scheme kSchemes[kColourSchemeCount] = {
    {QT_TRANSLATE_NOOP("qv", "&1、蓝色海洋"), "#eaf2fc", "#c7dbf5", "#f6faff", "#d6e6fa", "#3d7fd1", "#10243e", "#ffffff"},
    {QT_TRANSLATE_NOOP("qv", "&2、灰色水泥"), "#f2f2f2", "#d5d5d5", "#fafafa", "#e1e1e1", "#6e6e6e", "#222222", "#ffffff"},
    {QT_TRANSLATE_NOOP("qv", "&3、雅绿树林"), "#edf7ec", "#c9e5c4", "#f7fcf6", "#d7ecd3", "#3f8f4a", "#17301a", "#ffffff"},
    {QT_TRANSLATE_NOOP("qv", "&4、粉红女孩"), "#fdf0f5", "#f7cfe0", "#fff8fb", "#f9dce8", "#d6558f", "#4a1330", "#ffffff"},
    {QT_TRANSLATE_NOOP("qv", "&5、青春四射"), "#fff6e6", "#ffd79a", "#fffaf2", "#ffe6bf", "#f08a00", "#3d2500", "#ffffff"},
    {QT_TRANSLATE_NOOP("qv", "&6、古朴纯然"), "#f6f0e4", "#e0d2b6", "#fbf8f1", "#eadfca", "#8a6a3b", "#3b2c17", "#ffffff"},
};

// Scheme n sits at index n-1, so 3 gives kSchemes[2], and 0 or 7 gives scheme 1.
const Scheme& scheme(int n) { return kSchemes[(n >= 1 && n <= kColourSchemeCount ? n : 1) - 1]; }

} // namespace

namespace {

// Each sRGB channel is linearised, then weighted. White gives 1.0 and black gives 0.0.
double relativeLuminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

// The ratio ranges from 1 for equal luminance to 21 for black on white, which is (1 + 0.05) / (0 +
// 0.05).
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tie goes to white.
QColor readableTextOn(const QColor& background) {
    const QColor white(Qt::white), black(Qt::black);
    return contrastRatio(background, white) >= contrastRatio(background, black) ? white : black;
}

QString colourSchemeCaption(int n) { return QString::fromUtf8(scheme(n).caption); }

// Placeholders map in field order: %1 barTop, %2 barBottom, %3 menuBack, %4 stripe (used for
// separators), %5 highlight (also the menu border), %6 text, %7 highlightText.
QString colourSchemeStyleSheet(int n) {
    const Scheme& s = scheme(n);
    return QStringLiteral(
               "QMenuBar{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %1,stop:1 %2);color:%6;}"
               "QMenuBar::item{background:transparent;padding:4px 10px;}"
               "QMenuBar::item:selected{background:%5;color:%7;border-radius:3px;}"
               "QMenu{background:%3;color:%6;border:1px solid %5;padding:2px;}"
               "QMenu::item{padding:4px 24px 4px 28px;background:transparent;}"
               "QMenu::item:selected{background:%5;color:%7;}"
               "QMenu::item:disabled{color:#9a9a9a;}"
               "QMenu::separator{height:1px;background:%4;margin:3px 6px;}"
               "QMenu::icon{padding-left:6px;}"
               "QMenu::indicator{width:14px;height:14px;left:6px;}")
        .arg(QLatin1String(s.barTop), QLatin1String(s.barBottom), QLatin1String(s.menuBack),
             QLatin1String(s.stripe), QLatin1String(s.highlight), QLatin1String(s.text),
             QLatin1String(s.highlightText));
}

} // namespace qv
