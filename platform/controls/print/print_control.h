#pragma once
// The print control ("VSPrinter") of a main window: a job builds one table through TableCell,
// which is laid out into A4 pages and drawn the same way into the control's preview, into a PDF
// file or onto a printer, or, with an export format, written to ExportFile as text or HTML
// when the job ends. Header and Footer have three parts separated by "|" (left, centre,
// right); a page shows the texts in force when its first row was added (a page without rows:
// those at its end), with kPageNumberField replaced by the page's number.

#include "platform/controls/print/print_layout.h"
#include "platform/controls/print/print_table.h"
#include "platform/forms/control.h"

#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace controls {

class PrintPreview;

class PrintControl : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(int ExportFormat READ ExportFormat WRITE setExportFormat)
  Q_PROPERTY(QString ExportFile READ ExportFile WRITE setExportFile)
  Q_PROPERTY(QString Header READ Header WRITE setHeader)
  Q_PROPERTY(QString Footer READ Footer WRITE setFooter)
  Q_PROPERTY(int PageCount READ PageCount)
  Q_PROPERTY(int PreviewPage READ PreviewPage WRITE setPreviewPage)
  Q_PROPERTY(double Zoom READ Zoom WRITE setZoom)

 public:
  enum ExportFormatValue { kNoExport = 0, kTextExport = 1, kHtmlExport = 2 };
  enum ActionValue { kNewPage = 4 };
  static constexpr const char16_t* kPageNumberField = u"#PAGE#";

  PrintControl(forms::Parent parent, const QString& name, int index = -1);
  ~PrintControl() override;
  QString typeName() const override { return QStringLiteral("VSPrinter"); }

  // One setting of the table (PrintTableSetting) for a row, a cell or a range.
  QVariant TableCell(int setting, int row = 0, int col = 0) const;
  void setTableCell(int setting, const QVariant& value, int row1 = 0, int col1 = 0, int row2 = 0, int col2 = 0);
  const PrintTable& table() const { return table_; }

  int ExportFormat() const { return exportFormat_; }
  void setExportFormat(int format);  // 380 for a format other than those above
  QString ExportFile() const { return exportFile_; }
  void setExportFile(const QString& path) { exportFile_ = path; }
  QString Header() const { return texts_[current_].first; }
  void setHeader(const QString& text);
  QString Footer() const { return texts_[current_].second; }
  void setFooter(const QString& text);
  void setAction(int action);  // 380 for an action other than kNewPage

  // A job: StartDoc empties the table and its pages; EndDoc writes ExportFile under an export
  // format (error 76 when it cannot be written) and shows the first page in the preview.
  void StartDoc();
  void EndDoc();

  int PageCount() const;
  int PreviewPage() const { return previewPage_; }
  void setPreviewPage(int page);  // kept within the pages
  double Zoom() const { return zoom_; }
  void setZoom(double percent);   // 380 outside 5 to 1000

  // Draws a page (from 1) onto a painter that works in twips, page edge at the origin.
  void drawPage(QPainter& painter, int page) const;
  // The pages into a PDF file; 76 when it cannot be written.
  void PrintToPdf(const QString& path) const;
  // The pages onto the named system printer, the default one for an empty name; 482 when the
  // system has no such printer.
  void PrintToPrinter(const QString& printerName = {}) const;

  // The header or footer of a page, three parts, its number in place of the field.
  QStringList pageTexts(int page, bool footer) const;

 private:
  const std::vector<LaidOutPage>& pages() const;
  void changed();
  void changeTexts(const QString& header, const QString& footer);

  PrintTable table_;
  std::vector<std::pair<QString, QString>> texts_{{QString(), QString()}};  // header, footer
  int current_ = 0;
  std::vector<PageBreak> breaks_;
  int exportFormat_ = kNoExport;
  QString exportFile_;
  int previewPage_ = 1;
  double zoom_ = 100;
  mutable std::optional<std::vector<LaidOutPage>> pages_;
  mutable std::vector<int> heights_;
  PrintPreview* preview_;
};

}  // namespace controls
