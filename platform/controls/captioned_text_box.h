#pragma once
// The text box of the bought controls ("sevText"): one line of text with a caption before it,
// a side text after it (`UnitDescr`, such as a unit) and, when ButtonVisible, a small button
// between them that raises ButtonClick. Change follows every change of the text, the user's
// and that of code. With BalloonTip the tooltip shows ToolTipText under the title
// ToolTipTitle; without it the plain `tooltip`.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace controls {

class CaptionedTextBox : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString UnitDescr READ UnitDescr WRITE setUnitDescr)
  Q_PROPERTY(bool ButtonVisible READ ButtonVisible WRITE setButtonVisible)
  Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
  Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
  Q_PROPERTY(bool BalloonTip READ BalloonTip WRITE setBalloonTip)
  Q_PROPERTY(int ToolTipIcon READ ToolTipIcon WRITE setToolTipIcon)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
  Q_PROPERTY(QString tooltip READ tooltip WRITE settooltip)
  Q_PROPERTY(int FontCharset READ FontCharset WRITE setFontCharset)

 public:
  CaptionedTextBox(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevText"); }

  QString Text() const;
  void setText(const QString& text);
  QString Caption() const;
  void setCaption(const QString& caption);  // empty: no caption part
  QString UnitDescr() const;
  void setUnitDescr(const QString& text);   // empty: no side text
  bool ButtonVisible() const;
  void setButtonVisible(bool on);
  int MaxLength() const { return maxLength_; }  // 0 = no limit
  void setMaxLength(int characters);
  bool Locked() const;  // the user may read and select but not change the text
  void setLocked(bool on);

  bool BalloonTip() const { return balloonTip_; }
  void setBalloonTip(bool on);
  // Kept for the form code: the balloon's icon, 0 none, 1 information, 2 warning, 3 error.
  int ToolTipIcon() const { return toolTipIcon_; }
  void setToolTipIcon(int icon) { toolTipIcon_ = icon; }
  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& text);
  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title);
  QString tooltip() const { return tooltip_; }
  void settooltip(const QString& text);

  // The character set of the box's font as the form code sets it (1 = the default). Qt's fonts
  // cover every script, so it changes nothing that shows.
  int FontCharset() const { return fontCharset_; }
  void setFontCharset(int charset) { fontCharset_ = charset; }

  QLineEdit* editor() const { return edit_; }
  QToolButton* button() const { return button_; }

  forms::Event<> Change;
  forms::Event<> ButtonClick;
  forms::Event<> LostFocus;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showToolTip();

  QLabel* caption_;
  QLineEdit* edit_;
  QToolButton* button_;
  QLabel* unit_;
  bool byCode_ = false;
  int maxLength_ = 0;
  bool balloonTip_ = false;
  int toolTipIcon_ = 0;
  QString toolTipText_;
  QString toolTipTitle_;
  QString tooltip_;
  int fontCharset_ = 1;
};

}  // namespace controls
