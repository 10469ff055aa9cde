// Turning a character's name into a picture: letter case ignored in file names, the
// fallback for a missing picture, and a failure (keep the old picture) for a broken one.
#include "TestFiles.h"
#include "databank/PictureName.h"
#include "platform/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Qt Test cases for PictureStore. initTestCase fills one temporary "images" folder that pictureFor
// reads, and missingWithoutFallbackFails takes a path inside the same m_dir; the size and density
// cases each build a folder of their own.
class TstPictureStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFor_data();
    void pictureFor();
    void missingWithoutFallbackFails();
    void decodedAtTheSizeShown_data();
    void decodedAtTheSizeShown();
    void denseScreens_data();
    void denseScreens();

private:
    // Held for the whole test object, so the files made in initTestCase stay on disk through every
    // test function.
    QTemporaryDir m_dir;
    QString m_images;
};

using TestFiles::writeBytes;

void TstPictureStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_images = m_dir.filePath(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(m_images));
    QImage portrait(4, 6, QImage::Format_RGB32);
    portrait.fill(Qt::red);
    // A mixed-case file name and extension, so the "Zeus" row passes only if lookup ignores letter
    // case; 4x6 tells it apart from the 2x2 fallback.
    QVERIFY(portrait.save(m_images + QStringLiteral("/ZeUs.JpG"), "JPG"));
    QImage none(2, 2, QImage::Format_RGB32);
    none.fill(Qt::gray);
    // The fallback picture the Fallback rows expect; its 2x2 size is how pictureFor recognises it.
    QVERIFY(none.save(m_images + QStringLiteral("/noimage.jpg"), "JPG"));
    // An empty file named like Hera's picture: the rows expect Failed here, not the fallback.
    writeBytes(m_images + QStringLiteral("/HERA.jpg"), {});
    // A JPEG start marker followed by rubbish.
    writeBytes(m_images + QStringLiteral("/ARES.jpg"), QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(300, '\x5A'));
    // A folder carrying a picture's name; the "Apollo" row expects it to be passed over like a
    // missing file, giving the fallback.
    QVERIFY(QDir(m_images).mkdir(QStringLiteral("APOLLO.jpg")));
}

void TstPictureStore::pictureFor_data()
{
    QTest::addColumn<QString>("name");
    // Held as an int; pictureFor casts the result's outcome to int before comparing.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QSize>("size");

    QTest::newRow("letter case ignored") << "Zeus" << int(PictureStore::Outcome::Loaded) << QSize(4, 6);
    QTest::newRow("missing gives noimage") << "Nobody at all" << int(PictureStore::Outcome::Fallback) << QSize(2, 2);
    QTest::newRow("folder named like a picture") << "Apollo" << int(PictureStore::Outcome::Fallback) << QSize(2, 2);
    QTest::newRow("zero-byte file") << "Hera" << int(PictureStore::Outcome::Failed) << QSize();
    QTest::newRow("corrupt JPEG") << "Ares" << int(PictureStore::Outcome::Failed) << QSize();
}

void TstPictureStore::pictureFor()
{
    QFETCH(QString, name);
    QFETCH(int, outcome);
    QFETCH(QSize, size);
    PictureStore store;
    store.setImageFolders({m_images});
    // Twice: the second answer comes from the cache and must be the same.
    for (int pass = 0; pass < 2; ++pass) {
        const auto r = store.loadFile(pictureFileName(name));
        QCOMPARE(int(r.outcome), outcome);
        // A null pixmap is compared as an invalid QSize, which matches the QSize() of the Failed
        // rows.
        QCOMPARE(r.pixmap.isNull() ? QSize() : r.pixmap.size(), size);
    }
}

void TstPictureStore::missingWithoutFallbackFails()
{
    QTemporaryDir empty;
    PictureStore store;
    // Neither folder holds a Zeus picture or noimage.jpg, and the second does not exist, so with
    // no fallback to give the outcome is Failed.
    store.setImageFolders({empty.path(), m_dir.filePath(QStringLiteral("no-such-folder"))});
    QCOMPARE(store.loadFile(pictureFileName(u"Zeus")).outcome, PictureStore::Outcome::Failed);
}

void TstPictureStore::decodedAtTheSizeShown_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QSize>("shown");

    const int stretch = int(PictureStore::Fit::Stretch);
    const int shrink = int(PictureStore::Fit::ShrinkToFit);
    // Stretch ignores the picture's shape: 1200x1600 becomes exactly the 81x80 box.
    QTest::newRow("photo stretched to the box") << QSize(1200, 1600) << QSize(81, 80) << stretch << QSize(81, 80);
    // The scale is the smaller of 87/1600 and 80/1200, about 0.054, so 1600x1200 becomes 87 by
    // 1200*87/1600 = 65.25, shown as 65.
    QTest::newRow("photo shrunk keeping its shape") << QSize(1600, 1200) << QSize(87, 80) << shrink << QSize(87, 65);
    // A picture already smaller than the box is not enlarged.
    QTest::newRow("small picture at its own size") << QSize(40, 50) << QSize(87, 80) << shrink << QSize(40, 50);
    QTest::newRow("no box: whole") << QSize(300, 200) << QSize() << stretch << QSize(300, 200);
}

void TstPictureStore::decodedAtTheSizeShown()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(int, fit);
    QFETCH(QSize, shown);
    QTemporaryDir dir;
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(dir.filePath(QStringLiteral("PHOTO.jpg")), "JPG"));
    PictureStore store;
    store.setImageFolders({dir.path()});
    const auto r = store.loadFile(pictureFileName(QStringLiteral("Photo")), box, PictureStore::Fit(fit));
    QCOMPARE(r.outcome, PictureStore::Outcome::Loaded);
    QCOMPARE(r.pixmap.size(), shown);
    // The second look is the cached small picture.
    QCOMPARE(store.loadFile(pictureFileName(QStringLiteral("Photo")), box, PictureStore::Fit(fit)).pixmap.cacheKey(),
             r.pixmap.cacheKey());
}

void TstPictureStore::denseScreens_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("pixels");

    const QSize box(60, 60);
    QTest::newRow("1x: the plain file") << 1.0 << "Photo" << box << "PHOTO.jpg" << QSize(60, 60);
    QTest::newRow("2x: its @2x twin") << 2.0 << "Photo" << box << "photo@2x.JPG" << QSize(120, 120);
    // The 1.5 ratio still picks the @2x twin, decoded at 60*1.5 = 90 pixels a side.
    QTest::newRow("1.5x: the twin at 1.5") << 1.5 << "Photo" << box << "photo@2x.JPG" << QSize(90, 90);
    // With no twin, the 60-pixel plain file is decoded up to 60*2 = 120 pixels.
    QTest::newRow("2x, no twin: plain file") << 2.0 << "Only" << box << "ONLY.jpg" << QSize(120, 120);
    QTest::newRow("2x fallback: its twin") << 2.0 << "Nobody" << box << "noimage@2x.jpg" << QSize(120, 120);
    QTest::newRow("2x, no box: twin whole") << 2.0 << "Photo" << QSize() << "photo@2x.JPG" << QSize(120, 120);
}

// On a dense screen a picture comes from its twin made for that density when there is one,
// decoded at the box's size times the ratio and carrying that ratio: sharp in the same box.
void TstPictureStore::denseScreens()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, name);
    QFETCH(QSize, box);
    QFETCH(QString, file);
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    // Plain files are 60 pixels and @2x twins 120; the twin's name differs in letter case from its
    // plain file, so finding it also relies on case being ignored.
    for (const auto& [path, size] :
         {std::pair{"PHOTO.jpg", 60}, std::pair{"photo@2x.JPG", 120}, std::pair{"ONLY.jpg", 60},
          std::pair{"noimage.jpg", 60}, std::pair{"noimage@2x.jpg", 120}}) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(dir.filePath(QString::fromLatin1(path)), "JPG"));
    }
    PictureStore store;
    store.setImageFolders({dir.path()});
    store.setDevicePixelRatio(ratio);
    const auto r = store.loadFile(pictureFileName(name), box);
    QVERIFY(r.outcome != PictureStore::Outcome::Failed);
    // r.path names the file actually read, so this checks which of the plain file and its twin was
    // chosen.
    QCOMPARE(QFileInfo(r.path).fileName(), file);
    QCOMPARE(r.pixmap.size(), pixels);
    // The pixmap carries the ratio, so it fills the same 60x60 box at any density.
    QCOMPARE(r.pixmap.devicePixelRatio(), ratio);
}

QObject* makeTstPictureStore()
{
    return new TstPictureStore;
}

#include "PictureStoreTests.moc"
