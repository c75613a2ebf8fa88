#pragma once

#include "gui/common/window.h"

class QLabel;
class QPushButton;

namespace morvid {

class TAboutBox : public TFormBase {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;  // the release date line
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;
  // Unlike a calculator, the box closes with Enter (OK is its default button)
  // and with Escape.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace morvid
