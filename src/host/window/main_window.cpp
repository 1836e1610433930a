/*
 * Builds the window around the host and keeps the layer list, the map view and the host in step.
 * ShowLayers refreshes the list and the map view together; the constructor, the host's OnRefresh
 * and Click call it. Click runs a command, then removes outdated layers and drops the input that
 * piled up. The host holds callbacks into this window, so the destructor must take them back.
 */
#include "host/window/main_window.h"

#include "host/window/map_view.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace zembrolin::host {

namespace {

constexpr QSize FirstSize(1100, 720);
constexpr int LayerListWidth = 180;

QString TextOf(TComResult<TWideString> result)
{
    return QString::fromStdU16String(OleCheck(std::move(result)));
}

QPixmap PixmapOf(const TBitmap& bitmap)
{
    QList<QRgb> colours;
    for (const std::uint32_t colour : bitmap.Palette)
        colours.append(QColor(colour).rgb());
    // The palette entry of the first pixel becomes transparent wherever the picture uses it. This
    // needs at least one pixel, and an index within the palette.
    colours[bitmap.Pixels.at(0)] = qRgba(0, 0, 0, 0);
    // The inner QImage only borrows the pixels; copy gives the result its own, so that it does not
    // depend on the bitmap.
    QImage image = QImage(bitmap.Pixels.data(), bitmap.Width, bitmap.Height, bitmap.Width,
                          QImage::Format_Indexed8)
                       .copy();
    image.setColorTable(colours);
    return QPixmap::fromImage(std::move(image));
}

/// Clicks made while a command worked would else start a second run, or change the selection.
void DropWaitingInput(QWidget& window)
{
    // A disabled window discards the input that processEvents delivers; with updates off, it is
    // not painted greyed in the meantime.
    window.setUpdatesEnabled(false);
    window.setEnabled(false);
    QApplication::processEvents();
    window.setEnabled(true);
    window.setUpdatesEnabled(true);
}

} // namespace

TMainWindow::TMainWindow(THost& host, TComPtr<TFeatureLayer> parcels)
    : FHost(host), FParcels(std::move(parcels)), FLayerList(new QListWidget(this)),
      FMapView(new TMapView(this))
{
    setWindowTitle(QString::fromStdString(FParcels->FName + " – Zembrolin"));
    setContextMenuPolicy(Qt::NoContextMenu);
    for (const TToolbar& toolbar : host.Toolbars())
        AddToolbar(toolbar);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(FLayerList);
    splitter->addWidget(FMapView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({LayerListWidth, FirstSize.width() - LayerListWidth});
    setCentralWidget(splitter);
    resize(FirstSize);
    ShowLayers();

    connect(FLayerList, &QListWidget::currentRowChanged, this, [this](int row) {
        FHost.Document().FSelectedLayer = row < 0 ? nullptr : FListedLayers[row];
    });
    host.Map().OnRefresh = [this] { ShowLayers(); };
    host.Application().OnStatusMessage = [bar = statusBar()](const std::string& text) {
        bar->showMessage(QString::fromStdString(text));
    };
}

TMainWindow::~TMainWindow()
{
    // The list is a child widget and dies after FListedLayers, so a row change during its
    // destruction must no longer reach the lambda that indexes them.
    FLayerList->disconnect(this);
    FHost.Map().OnRefresh = {};
    FHost.Application().OnStatusMessage = {};
}

void TMainWindow::AddToolbar(const TToolbar& toolbar)
{
    QToolBar* bar = addToolBar(QString::fromStdString(toolbar.Caption));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const TComPtr<ICommand>& command : toolbar.Commands) {
        const QPixmap picture = PixmapOf(*OleCheck(command->Bitmap()));
        QAction* action = bar->addAction(picture, TextOf(command->Caption()));
        action->setToolTip(TextOf(command->Tooltip()));
        action->setEnabled(OleCheck(command->Enabled()));
        connect(action, &QAction::triggered, this, [this, command] { Click(command); });
        bar->setIconSize(picture.size());
        QApplication::setWindowIcon(picture);
    }
}

void TMainWindow::Click(const TComPtr<ICommand>& command)
{
    statusBar()->clearMessage();
    try {
        // These are copies, since the command may change both. Layers that it adds are not among
        // layersBefore and so survive the removal below.
        const auto layersBefore = FHost.Map().Items();
        const auto figuresBefore = FParcels->Class()->StoredFigures();
        OleCheck(command->OnClick());

        // A run that finds no tree has no output to replace the older wood, which would then
        // contradict the new figures.
        if (FParcels->Class()->StoredFigures() != figuresBefore) {
            for (const TComPtr<TFeatureLayer>& layer : layersBefore)
                if (layer != FParcels)
                    FHost.Map().Remove(layer);
            ShowLayers();
        }
    } catch (const std::exception& error) {
        // Exceptions must not leave a Qt slot, so they end here. Plain text keeps angle brackets
        // in a message from being read as markup.
        QMessageBox box(QMessageBox::Critical, windowTitle(), error.what(), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    DropWaitingInput(*this);
}

void TMainWindow::ShowLayers()
{
    // Clearing the list would otherwise signal row -1, and the slot would reset the selected layer
    // before the loop can find it.
    const QSignalBlocker quiet(FLayerList);
    FListedLayers = FHost.Map().Items();
    FLayerList->clear();
    for (const TComPtr<TFeatureLayer>& layer : FListedLayers) {
        FLayerList->addItem(QString::fromStdString(layer->FName));
        if (FHost.Document().FSelectedLayer.Get() == layer.Get())
            FLayerList->setCurrentRow(FLayerList->count() - 1);
    }
    FMapView->ShowLayers(FHost.Map());
}

} // namespace zembrolin::host
