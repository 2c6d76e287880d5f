#pragma once
// The report component: a template read from its file, the data sets it
// names, the before-print hook, and the prepared pages.
//
// Preparing lays the bands out page after page: the report title on the
// first page, the page header and footer on every page, then for each
// master-data band the rows of its data set (in the set's order) framed by
// the group headers declared before it and their footers, each band
// followed by its child, then the summary. A group starts whenever the text
// of its condition changes from one row to the next. The hook is called for
// every band and object just before it prints, on a copy that it may change
// for that one print (visibility, height, text, font, frame, fill, picture,
// new page); the data sets stand on the row being printed. The number of
// pages is filled in once all pages exist, so "page x of y" is right even
// across several templates appended into one report.

#include "printing/engine/ReportPrepared.h"
#include "printing/engine/ReportTemplate.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class TMemDataset;

class TfrxReport {
public:
    TfrxReport();
    ~TfrxReport();
    TfrxReport(const TfrxReport &) = delete;
    TfrxReport &operator=(const TfrxReport &) = delete;

    // The data sets, under the names the templates use (the report does not own them).
    void registerDataSet(const QString &name, TMemDataset *dataSet);
    TMemDataset *dataSet(const QString &name) const;

    // Reads a template and keeps it in place of the one loaded; on failure
    // the report holds no template and lastError() tells why, in French.
    bool loadFromFile(const QString &fileName);
    // The path of the template loaded, empty when none.
    QString fileName() const;
    bool hasTemplate() const { return FTemplate != nullptr; }
    TReportTemplate *reportTemplate() const { return FTemplate.get(); }
    const QString &lastError() const { return FLastError; }
    // No template any more (the prepared pages stay).
    void clear();

    // The template's component of that name; none when absent.
    TReportComponent *findComponent(const QString &name) const;
    // The template's components in their order (changes made here last until the next load).
    void forEachComponent(const std::function<void(TReportComponent &)> &f) const;

    // Called for each component about to print (see above).
    std::function<void(TReportComponent &)> onBeforePrint;
    // Receives a line for each reference the data cannot answer (once per prepare).
    std::function<void(const QString &)> onDebugLog;

    // Lays the loaded template out; with clearLastReport the earlier pages
    // are dropped first, otherwise the new pages are appended to them.
    // Without a template nothing is added. False when the layout failed.
    bool prepareReport(bool clearLastReport = true);
    const TPreparedReport &preparedPages() const { return FPrepared; }
    TPreparedReport &preparedPages() { return FPrepared; }

private:
    std::unique_ptr<TReportTemplate> FTemplate;
    QHash<QString, TMemDataset *> FDataSets; // by upper-case name
    TPreparedReport FPrepared;
    QString FLastError;
};
