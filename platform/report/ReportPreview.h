#pragma once

#include "report/RenderedPage.h"
#include "report/SpooledDocument.h"

#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class PageView;
class Report;

// The paged preview of a report: navigation, zoom, print and save as PDF.
// It lays out the pages as far as the user goes and holds only the page
// shown (the others wait in the document's spool), so a long report opens
// at once; the number of pages is shown once the last page is reached.
// Failures of its buttons are handed out through errorOccurred, for the
// window around it to report.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Formats the report's first page (under the hourglass) and shows it;
    // null shows nothing.
    void setReport(std::shared_ptr<Report> report);
    std::shared_ptr<Report> report() const { return m_report; }
    // The pages of the report shown; reading them all lays them all out.
    const SpooledDocument& document() const { return *m_document; }

    // Every page of the report (the rest laid out first).
    int pageCount() const { return m_document->pageCount(); }
    int currentPage() const { return m_page; } // from 0
    void setCurrentPage(int index);
    void firstPage() { setCurrentPage(0); }
    void previousPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }

    int zoom() const;
    void setZoom(int percent); // kept between 10 and 400

    // Prints the report shown, once, to where its printer selection leads.
    PrintOutcome print();
    // The pages shown; false when the user cancelled (no file is left).
    bool saveAsPdf(const QString& path);

signals:
    void errorOccurred(const QString& description);

private:
    void updateControls();
    void askSaveAsPdf();
    template <class F> void guarded(F&& f);

    // Declared before the document, which formats it, so that it outlives it.
    std::shared_ptr<Report> m_report;
    std::unique_ptr<SpooledDocument> m_document;
    std::optional<RenderedPage> m_shown;
    int m_page = 0;

    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QToolButton* m_print = nullptr;
    QToolButton* m_save = nullptr;
};

} // namespace report
