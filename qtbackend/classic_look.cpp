// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/classic_look.h"

#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {
// The classic scheme's system colours, named after Windows' COLOR_ indices.
constexpr QRgb kWindowText = 0x000000;
constexpr QRgb kWindow = 0xFFFFFF;
constexpr QRgb kBtnFace = 0xD4D0C8;
constexpr QRgb kBtnText = 0x000000;
constexpr QRgb kBtnHighlight = 0xFFFFFF;
constexpr QRgb k3DLight = 0xD4D0C8;
constexpr QRgb kBtnShadow = 0x808080;
constexpr QRgb k3DDkShadow = 0x404040;
constexpr QRgb kGrayText = 0x808080;
constexpr QRgb kHighlight = 0x0A246A;
constexpr QRgb kHighlightText = 0xFFFFFF;
constexpr QRgb kInfoBk = 0xFFFFE1;
constexpr QRgb kInfoText = 0x000000;
constexpr QRgb kHotLight = 0x000080;
}  // namespace

// Builds the palette in three passes whose order matters: colours for all groups, then exceptions
// for disabled controls, then the marking of every entry as set.
QPalette ClassicPalette() {
  // QColor ignores the alpha byte of a QRgb, so the constants above give opaque colours although
  // they leave it at zero.
  const QColor face(kBtnFace);
  // Qt's roles as Qt's Windows platform fills them from the system colours.
  QPalette palette(QColor(kWindowText), face, QColor(kBtnHighlight), QColor(kBtnShadow),
                   face.darker(150), QColor(kWindowText), QColor(kBtnHighlight), QColor(kWindow),
                   face);
  palette.setColor(QPalette::ButtonText, QColor(kBtnText));
  palette.setColor(QPalette::Midlight, QColor(k3DLight));
  palette.setColor(QPalette::Shadow, QColor(k3DDkShadow));
  palette.setColor(QPalette::AlternateBase, face);
  palette.setColor(QPalette::Highlight, QColor(kHighlight));
  palette.setColor(QPalette::HighlightedText, QColor(kHighlightText));
  palette.setColor(QPalette::ToolTipBase, QColor(kInfoBk));
  palette.setColor(QPalette::ToolTipText, QColor(kInfoText));
  palette.setColor(QPalette::Link, QColor(kHotLight));
  palette.setColor(QPalette::LinkVisited, QColor(kHotLight));
  palette.setColor(QPalette::PlaceholderText, QColor(kGrayText));
  // setColor without a group writes to all groups, so these disabled colours must come after the
  // general ones or be overwritten.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(kGrayText));
  }
  // A disabled field takes the face colour as its background instead of the window's white.
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  // Every role of every group marked as set, those no line above names
  // included, so that none is taken from the desktop.
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      // NoRole stands among the role numbers but carries no colour.
      if (role == QPalette::NoRole) continue;
      const auto colour_group = static_cast<QPalette::ColorGroup>(group);
      const auto colour_role = static_cast<QPalette::ColorRole>(role);
      // Writing a brush back leaves its colour alone but sets its bit in the palette's resolve
      // mask. Qt fills entries without that bit from the palette it inherits.
      palette.setBrush(colour_group, colour_role, palette.brush(colour_group, colour_role));
    }
  }
  return palette;
}

// The proxy style takes ownership of the Windows style it is given.
ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

// Changes only the bevel of a default push button and passes everything else on as it came.
void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == CE_PushButtonBevel && button != nullptr &&
      (button->features & QStyleOptionButton::DefaultButton)) {
    QStyleOptionButton framed = *button;
    // The base style draws the default button's frame for DefaultButton, but moves the bevel
    // inside that frame only for AutoDefaultButton, which ButtonPeer turns off. The flag is added
    // to a copy, as the option is const.
    framed.features |= QStyleOptionButton::AutoDefaultButton;
    QProxyStyle::drawControl(element, &framed, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* data) const {
  // Keeps the accelerator letters underlined at all times, not just while Alt is held down.
  if (hint == SH_UnderlineShortcut) return 1;
  return QProxyStyle::styleHint(hint, option, widget, data);
}
