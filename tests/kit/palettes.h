/*
 * Returns a fresh QPalette built from a default one, with one colour per role, for tests that show
 * windows under a dark scheme. It keeps no state, so each call gives an independent copy.
 */
#pragma once

// A dark colour scheme as a dark Qt style or platform theme sets it: light
// texts on dark windows, fields and buttons.

#include <QColor>
#include <QPalette>

namespace morvid::testing {

inline QPalette darkPalette() {
  QPalette p;
  const QColor window(53, 53, 53);
  const QColor text(238, 238, 236);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, QColor(45, 45, 45));
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::ToolTipBase, window);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, QColor(75, 75, 75));
  p.setColor(QPalette::Midlight, QColor(64, 64, 64));
  p.setColor(QPalette::Mid, QColor(40, 40, 40));
  p.setColor(QPalette::Dark, QColor(27, 27, 27));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
  // The calls above set each role in every colour group. These three then override the Disabled
  // group alone, so disabled texts show grey while other disabled roles keep the colours set
  // above.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
  return p;
}

}  // namespace morvid::testing
