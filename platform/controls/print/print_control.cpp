// The print control: its job, its members TableCell, Action and the export, and its preview window.
#include "platform/controls/print/print_control.h"

#include "platform/controls/print/print_cell.h"
#include "platform/controls/print/print_export.h"
#include "platform/controls/print/print_preview.h"
#include "platform/forms/errors.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kHeaderPoints = 9;

// Draws every page onto a device that is ready, one page after another.
template <class Device>
void drawPages(const PrintControl& control, Device& device, QPainter& painter) {
  // The device's logical dpi divided by 1440 turns twips into device units; for example, a 600 dpi
  // printer scales by about 0.42, and the 1440 dpi PDF writer scales by 1.
  const double scale = device.logicalDpiX() / kTwipsPerInch;
  for (int page = 1; page <= control.PageCount(); ++page) {
    // The device starts on its first page, so only later pages need newPage.
    if (page > 1) device.newPage();
    // Saving and restoring around each page stops the scale from building up from page to page.
    painter.save();
    painter.scale(scale, scale);
    control.drawPage(painter, page);
    painter.restore();
  }
}

}  // namespace

PrintControl::PrintControl(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  // The preview draws whatever page previewPage_ names at the moment it paints.
  preview_ = new PrintPreview(parent.widget(), [this](QPainter& painter) { drawPage(painter, previewPage_); });
  setWidget(preview_);
}

PrintControl::~PrintControl() = default;

QVariant PrintControl::TableCell(int setting, int row, int col) const { return table_.get(setting, row, col); }

void PrintControl::setTableCell(int setting, const QVariant& value, int row1, int col1, int row2, int col2) {
  table_.set(setting, value, row1, col1, row2, col2);
  // Every table change drops the cached pages and heights, so the next read rebuilds them.
  changed();
}

void PrintControl::setExportFormat(int format) {
  if (format != kNoExport && format != kTextExport && format != kHtmlExport)
    forms::raiseError(forms::kInvalidPropertyValue, u"ExportFormat %1"_s.arg(format));
  exportFormat_ = format;
}

void PrintControl::changeTexts(const QString& header, const QString& footer) {
  // Header and footer pairs are only ever appended, never overwritten, and the table is given the
  // new index so that earlier rows keep the texts they had.
  texts_.emplace_back(header, footer);
  current_ = static_cast<int>(texts_.size()) - 1;
  table_.setTexts(current_);
  changed();
}

void PrintControl::setHeader(const QString& text) {
  // Setting the same text again adds no pair.
  if (text != Header()) changeTexts(text, Footer());
}

void PrintControl::setFooter(const QString& text) {
  if (text != Footer()) changeTexts(Header(), text);
}

void PrintControl::setAction(int action) {
  if (action != kNewPage) forms::raiseError(forms::kInvalidPropertyValue, u"Action %1"_s.arg(action));
  // The break goes before the row that will be added next and records the texts in force now.
  breaks_.push_back({table_.rows() + 1, current_});
  changed();
}

void PrintControl::StartDoc() {
  table_.clearRows();
  breaks_.clear();
  // Only the texts in force survive, moved to index 0, so the new job's indexes start again from
  // there.
  texts_ = {texts_[current_]};
  current_ = 0;
  table_.setTexts(0);
  previewPage_ = 1;
  changed();
}

void PrintControl::EndDoc() {
  if (exportFormat_ != kNoExport) {
    QSaveFile file(exportFile_);
    const QByteArray content = exportFormat_ == kTextExport ? textExport(table_) : htmlExport(table_);
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
      forms::raiseError(forms::kPathNotFound, exportFile_);
  }
  setPreviewPage(1);
}

void PrintControl::changed() {
  // Both caches are cleared together, because pages() rebuilds the heights before it paginates.
  pages_.reset();
  heights_.clear();
}

const std::vector<LaidOutPage>& PrintControl::pages() const {
  if (!pages_) {
    heights_ = rowHeights(table_);
    pages_ = paginate(table_, heights_, breaks_, current_);
  }
  return *pages_;
}

int PrintControl::PageCount() const { return static_cast<int>(pages().size()); }

void PrintControl::setPreviewPage(int page) {
  // For example, page 9 of a 5-page job shows page 5.
  previewPage_ = std::clamp(page, 1, PageCount());
  preview_->showPage(zoom_);
}

void PrintControl::setZoom(double percent) {
  if (percent < 5 || percent > 1000) forms::raiseError(forms::kInvalidPropertyValue, u"Zoom"_s);
  zoom_ = percent;
  preview_->showPage(zoom_);
}

QStringList PrintControl::pageTexts(int page, bool footer) const {
  // Each laid-out page stores an index into texts_, and page numbers count from 1.
  const auto& texts = texts_[static_cast<size_t>(pages()[static_cast<size_t>(page - 1)].texts)];
  QString text = footer ? texts.second : texts.first;
  text.replace(QString::fromUtf16(kPageNumberField), QString::number(page));
  // For example, "Report||Page #PAGE#" on page 3 gives "Report", "" and "Page 3"; fewer parts are
  // padded to three and extra parts are dropped.
  QStringList parts = text.split(u'|');
  while (parts.size() < 3) parts.append(QString());
  return parts.mid(0, 3);
}

void PrintControl::drawPage(QPainter& painter, int page) const {
  // A page outside the range draws nothing.
  if (page < 1 || page > PageCount()) return;
  const LaidOutPage& laidOut = pages()[static_cast<size_t>(page - 1)];
  // A default cell with only its size set provides the font for the header and footer bands.
  PrintCell band;
  band.fontSize = kHeaderPoints;
  painter.setFont(printFont(band));
  painter.setPen(Qt::black);
  constexpr Qt::Alignment kParts[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (const bool footer : {false, true}) {
    const QStringList parts = pageTexts(page, footer);
    const QRectF rect(PageGeometry::kMarginLeft, footer ? PageGeometry::kFooterTop : PageGeometry::kHeaderTop,
                      PageGeometry::bodyWidth(), PageGeometry::kBandHeight);
    // All three parts share one rectangle and are aligned left, centre and right within it.
    for (int i = 0; i < 3; ++i) painter.drawText(rect, static_cast<int>(kParts[i] | Qt::AlignVCenter), parts[i]);
  }

  const std::vector<int> widths = columnWidths(table_);
  for (const PageSlice& slice : laidOut.slices) {
    const PrintRow& row = table_.row(slice.row);
    if (row.spacer) continue;
    // heights_ is filled at this point because PageCount() above called pages(), which rebuilds it
    // along with the pages.
    const int height = heights_[static_cast<size_t>(slice.row - 1)];
    painter.save();
    // The slice's top places the row on the page, and clipping to the slice height and then
    // shifting up by its offset shows only this page's piece of a split row.
    painter.translate(PageGeometry::kMarginLeft, PageGeometry::kBodyTop + slice.top);
    painter.setClipRect(QRectF(0, 0, PageGeometry::bodyWidth(), slice.height));
    painter.translate(0, -slice.offset);
    for (int col = 1; col <= table_.cols(); ++col) {
      // Cells covered by a span are skipped, because the spanning cell draws across them.
      if (table_.covered(slice.row, col)) continue;
      const PrintCell& cell = row.cells[static_cast<size_t>(col - 1)];
      drawCell(painter, cell, cellRect(widths, col, cell.span, height));
    }
    painter.restore();
  }
}

void PrintControl::PrintToPdf(const QString& path) const {
  QPdfWriter writer(path);
  // A4 with no margins at 1440 dots per inch makes one device unit equal one twip, so drawPage's
  // geometry maps directly onto the page.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(static_cast<int>(kTwipsPerInch));
  QPainter painter;
  if (!painter.begin(&writer)) forms::raiseError(forms::kPathNotFound, path);
  drawPages(*this, writer, painter);
  if (!painter.end()) forms::raiseError(forms::kPathNotFound, path);
}

void PrintControl::PrintToPrinter(const QString& printerName) const {
  QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
  // Only with an empty name is the first available printer used when there is no default printer.
  if (info.isNull() && printerName.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
    info = QPrinterInfo::availablePrinters().front();
  if (info.isNull()) forms::raiseError(forms::kPrinterError, printerName);
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Full-page mode puts the origin at the paper edge, which is what drawPage expects.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) forms::raiseError(forms::kPrinterError, printerName);
  drawPages(*this, printer, painter);
  painter.end();
}

}  // namespace controls
