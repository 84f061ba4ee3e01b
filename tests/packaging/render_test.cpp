// The build's picture renderer: the pictures come out in the fewest bytes without losing a
// pixel, and the icon keeps its transparency.
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void rendering_data()
    {
        QTest::addColumn<QString>("svg");  // in the tree's resources
        QTest::addColumn<QString>("size"); // as the build asks for it
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qint64>("fileAtMost"); // zlib's strongest packing: these or fewer bytes
        // clang-format off
        QTest::newRow("picture, own size")   << "lx.svg"   << "@1"   << QImage::Format_Grayscale8 << QSize(388, 291) << 4100LL;
        QTest::newRow("picture, scale 1.5")  << "cxc.svg"  << "@1.5" << QImage::Format_Grayscale8 << QSize(674, 344) << 8500LL;
        QTest::newRow("icon, transparent")   << "icon.svg" << "48"   << QImage::Format_ARGB32     << QSize(48, 48)   << 920LL;
        // clang-format on
    }
    void rendering()
    {
        QFETCH(QString, svg);
        QFETCH(QString, size);
        QFETCH(QImage::Format, format);
        QFETCH(QSize, pixels);
        QFETCH(qint64, fileAtMost);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = QStringLiteral(QUORVANT_RESOURCES "/") + svg;
        const QString png = dir.filePath(QStringLiteral("out.png"));
        QProcess tool;
        tool.start(QStringLiteral(QUORVANT_RENDER_TOOL), {source, size, png});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);

        const qint64 bytes = QFileInfo(png).size();
        QVERIFY2(bytes <= fileAtMost, qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
        const QImage written(png);
        QCOMPARE(written.format(), format);
        QCOMPARE(written.size(), pixels);
        // Every pixel as the SVG draws it.
        QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(source).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        QCOMPARE(written.convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(RenderTest)
#include "render_test.moc"
