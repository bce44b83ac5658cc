// make_pictures <output-folder>: paints the program's eight pictures, the
// two tube pictures and the six information cards, as JPEG files, and its
// icon at each size as PNG files in the folder's icons/ subfolder.
//
// The pictures are kept in the repository under assets/; run this after
// changing a card's wording or a tube's look, then look at the results.

#include "AppIcon.h"
#include "CardPainter.h"
#include "Cards.h"
#include "Jpeg.h"
#include "TubePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool save(const QDir &folder, const QString &name, const QByteArray &jpeg, QTextStream &err)
{
    QFile file(folder.filePath(name));
    if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
        err << "cannot write " << file.fileName() << '\n';
        return false;
    }
    return true;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        bytes.clear();
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    // Painting needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_pictures <output-folder>\n";
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("icons"))) {
        err << "cannot create " << folder.filePath(QStringLiteral("icons")) << '\n';
        return 1;
    }
    const QDir icons(folder.filePath(QStringLiteral("icons")));

    bool ok = save(folder, QStringLiteral("tubes_numbered.jpg"),
                   pictures::encodeJpeg(pictures::paintNumberedTubes()), err);
    ok = save(folder, QStringLiteral("tubes_labelled.jpg"),
              pictures::encodeJpeg(pictures::paintLabelledTubes()), err)
        && ok;
    for (const pictures::Card &card : pictures::cards()) {
        const pictures::PaintedCard painted = pictures::paintCard(card);
        (painted.jpeg.isEmpty() ? err : out) << painted.report << '\n';
        ok = save(folder, card.file, painted.jpeg, err) && ok;
    }
    for (const int size : pictures::IconSizes)
        ok = save(icons, QStringLiteral("tubalon_%1.png").arg(size),
                  encodePng(pictures::paintIcon(size)), err)
            && ok;
    return ok ? 0 : 1;
}
