/*
 * Draws a chart without a window: it forces the offscreen platform, opens the requested files into
 * a fresh workspace, and draws either the monthly bars or a breakdown into a hidden chart view.
 * The drawing is rendered to SVG or PNG in a memory buffer and then replaces the output file.
 * Messages from loading the files, and any failure to write, go to standard error. The return
 * value is 0 only when every file loaded and the chart was written.
 */
#include "gui/ChartRun.h"

#include "core/analysis/ChartRequest.h"
#include "core/opening/MessageLog.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/text/ReplacedFile.h"
#include "gui/AnalysisCharts.h"
#include "linux/ImmediateExit.h"

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The same size serves the view, the SVG's size and view box, and the PNG, so the rendering fills
// the output exactly.
constexpr QSize chartSize(1200, 700);
constexpr int dotsPerInch = 96;
constexpr mode_t usualMode = 0666; // less the umask

// Drawn in memory, then written in place of OUT: a link planted there is replaced, never
// followed, and a failed run leaves what was there.
bool writeChart(QChartView& view, const ChartRequest& request) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (request.svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(chartSize);
        svg.setViewBox(QRect(QPoint(0, 0), chartSize));
        svg.setResolution(dotsPerInch);
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        view.render(&painter);
        // end() finishes the SVG into the buffer, so it must succeed before the buffer's bytes are
        // written.
        return painter.end() && replaceFile(request.out, out.data(), usualMode);
    }
    QImage image(chartSize, QImage::Format_ARGB32_Premultiplied);
    // 96 / 0.0254 is about 3779.5, which rounds to 3780 dots per metre, so the PNG records 96 dpi.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage's pixels are not initialized; filling it with white gives the chart an opaque
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    view.render(&painter);
    painter.end();
    return image.save(&out, "PNG") && replaceFile(request.out, out.data(), usualMode);
}

} // namespace

extern "C" int quillmark_run_chart(int argc, char** argv, const ChartRequest* request) {
    // This must be set before QApplication is constructed, because the platform plugin is chosen
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the messages about the files alone, not Qt's notes on the platform.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    Workspace workspace;
    ViewState viewState(workspace);
    AnalysisIndex index(workspace);
    MessageLog log;
    ImmediateExit exit;
    // A file that fails to load does not stop the run: the chart is drawn from what did load, and
    // the exit code reports the failure.
    const bool allLoaded = openQuietly(viewState, log, exit, request->files);

    QChartView view;
    view.setRenderHint(QPainter::Antialiasing);
    // This lets show() polish and lay out the view without putting a window on screen.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(chartSize);
    AnalysisCharts::MonthlyChart monthly(view.chart());
    if (request->kind == ChartKind::monthly)
        monthly.show(monthlyBars(workspace), false);
    else
        AnalysisCharts::showBreakdown(view.chart(),
                                      index.breakdown(index.statementSheets(), request->by), false);
    view.show();
    // Handles the pending resize and layout events so that the chart has its final geometry before
    // it is rendered.
    QApplication::processEvents();
    bool written = writeChart(view, *request);
    QByteArray errors = log.takeAsLines();
    if (!written)
        errors += "quillmark: cannot write " + request->out.toLocal8Bit() + '\n';
    std::fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
    return allLoaded && written ? 0 : 1;
}
