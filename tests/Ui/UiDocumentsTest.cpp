// What the documents name must be there: every Strings and PelvaneThemesManager role they
// read, every resource they load and every image of the themes; and every catalogue must be
// finished and keep each message's placeholders and markup.

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "tests/ui/app/QtTestMain.h"
#include "ui/app/QmlTypeRegistration.h"

namespace {

// The text of every document of the window, by file name.
QMap<QString, QString> documents() {
    QMap<QString, QString> texts;
    // Walks every subfolder of the UI sources for QML files; a file that cannot be opened is
    // skipped without a failure, and each key is the full path the iterator gave, so failure
    // messages name the file exactly.
    QDirIterator files(WHIRLEN_UI_SOURCES, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            texts.insert(file.fileName(), QString::fromUtf8(file.readAll()));
        }
    }
    return texts;
}

// Collects capture group 1 of every match into a set, so a role read many times is checked once;
// the pattern must have one capture group.
QSet<QString> matches(const QString& pattern, const QString& text) {
    QSet<QString> found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) {
        found.insert(it.next().captured(1));
    }
    return found;
}

// A name counts as present if it is a property or the name of any method the meta-object knows,
// inherited ones included; only the name is compared, so overloads and argument counts are not
// checked.
bool hasMember(const QObject* object, const QString& name) {
    const QMetaObject* meta = object->metaObject();
    if (meta->indexOfProperty(name.toUtf8().constData()) >= 0) {
        return true;
    }
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (QString::fromLatin1(meta->method(i).name()) == name) {
            return true;
        }
    }
    return false;
}

// Sorted so that a translation may reorder its tokens, while the list keeps each repeat; for
// example "Zone %1 <b>x</b>" gives "%1", "</b>", "<b>". Only one digit is taken, so "%10" reads as
// "%1".
QStringList placeholdersAndTags(const QString& text) {
    QStringList found;
    auto it = QRegularExpression(R"(%\d|<[^>]+>)").globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured(0);
    }
    found.sort();
    return found;
}

// The blanks a text starts and ends with: prefixes keep the one before the name they lead.
QPair<QString, QString> edgeBlanks(const QString& text) {
    // The lazy middle leaves every trailing blank to the last group: "  Name: " gives "  " and "
    // ". A text of blanks only, such as "   ", gives "   " and "".
    const auto match =
        QRegularExpression(R"(^(\s*).*?(\s*)$)", QRegularExpression::DotMatchesEverythingOption)
            .match(text);
    return {match.captured(1), match.captured(2)};
}

}  // namespace

class UiDocumentsTest : public QObject {
    Q_OBJECT

private:
    // One engine for every document the tests create, living as long as the test object.
    QQmlEngine engine_;

    // Compiles the text as if it were a resource document; on failure the errors go to the warning
    // output and nullptr comes back, which the callers' QVERIFY turns into a failure. The caller
    // owns the object.
    QObject* create(const QString& document) {
        QQmlComponent component(&engine_);
        component.setData(document.toUtf8(), QUrl("qrc:/Ui/StaticTest.qml"));
        QObject* object = component.create();
        if (!object) {
            qWarning() << component.errorString();
        }
        return object;
    }

private slots:
    // Must run before any create(), or the PelvaneApp import would not resolve.
    void initTestCase() { registerQmlTypes(); }

    // Each folder of documents names its own types in its qmldir: every document but the
    // window's root document, and the root's script; the build writes nothing among them.
    void eachFolderNamesItsTypesAndHoldsNothingBuilt() {
        // The iterator never yields the starting folder itself, so the root is put first in the
        // list by hand.
        QDirIterator folders(WHIRLEN_UI_SOURCES, QDir::Dirs | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        QStringList paths{WHIRLEN_UI_SOURCES};
        while (folders.hasNext()) {
            paths << folders.next();
        }
        int checked = 0;
        for (const QString& path : paths) {
            const QDir folder(path);
            // Compiled catalogues and cached QML or script bytecode must not lie among the
            // sources.
            QVERIFY2(folder.entryList({"*.qm", "*.qmlc", "*.jsc"}, QDir::Files).isEmpty(),
                     qPrintable(path));
            QStringList types = folder.entryList({"*.qml"}, QDir::Files);
            types.removeAll("main.qml");
            // Scripts are checked only in the root folder.
            if (folder == QDir(WHIRLEN_UI_SOURCES)) {
                types << folder.entryList({"*.js"}, QDir::Files);
            }
            // A folder without documents needs no qmldir and does not count towards the total.
            if (types.isEmpty()) {
                continue;
            }
            QFile qmldir(folder.filePath("qmldir"));
            QVERIFY2(qmldir.open(QIODevice::ReadOnly), qPrintable(path));
            const QString listing = QString::fromUtf8(qmldir.readAll());
            for (const QString& type : types) {
                // The type name is the text before the first dot: "Foo.qml" must appear as "Foo
                // 1.0 Foo.qml" or "singleton Foo 1.0 Foo.qml" on a line that ends with a newline,
                // the last line included.
                const QString name = type.section('.', 0, 0);
                QVERIFY2(
                    listing.contains(QRegularExpression("(^|\\n)(singleton )?" + name + " 1\\.0 " +
                                                        QRegularExpression::escape(type) + "\\n")),
                    qPrintable(folder.filePath(type)));
            }
            ++checked;
        }
        // Guards against a sources path that finds almost nothing, which would pass vacuously.
        QVERIFY(checked > 10);
    }

    void everyRoleTheDocumentsReadExists_data() {
        QTest::addColumn<QString>("singletonName");
        QTest::newRow("Strings") << "Strings";
        QTest::newRow("PelvaneThemesManager") << "PelvaneThemesManager";
    }

    void everyRoleTheDocumentsReadExists() {
        QFETCH(QString, singletonName);
        // The singleton is reached through a property of a small document, since only QML hands
        // out its instance here.
        std::unique_ptr<QObject> holder(
            create(QString("import QtQuick\nimport PelvaneApp 1.0\nQtObject { property var s: %1 }")
                       .arg(singletonName)));
        QVERIFY(holder);
        auto* object = holder->property("s").value<QObject*>();
        QVERIFY(object);
        const auto texts = documents();
        QVERIFY(!texts.isEmpty());
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // "Strings\.(\w+)" finds "Strings.title" in "text: Strings.title" and yields "title";
            // a mention in a QML comment is checked as well.
            for (const QString& role : matches(singletonName + R"(\.(\w+))", it.value())) {
                QVERIFY2(hasMember(object, role),
                         qPrintable(it.key() + " reads " + singletonName + "." + role));
            }
        }
    }

    void everyResourceTheDocumentsNameLoads() {
        const auto texts = documents();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // The capture drops the "qrc" scheme, so "qrc:/Ui/Assets/a.png" is looked up as the
            // resource path ":/Ui/Assets/a.png".
            for (const QString& path : matches("\"qrc(:/Ui/[^\"]+)\"", it.value())) {
                QVERIFY2(QFile::exists(path), qPrintable(it.key() + " names " + path));
            }
        }
    }

    void everyThemeImageLoads() {
        std::unique_ptr<QObject> holder(
            create("import QtQuick\nimport PelvaneApp 1.0\nQtObject { property var s: "
                   "PelvaneThemesManager }"));
        QVERIFY(holder);
        auto* themes = holder->property("s").value<QObject*>();
        QStringList images;
        // Both theme indexes 0 and 1 are set in turn, and every property is read after each
        // switch, so that images of either theme are gathered.
        for (int flavour = 0; flavour < 2; ++flavour) {
            themes->setProperty("currentThemeIndex", flavour);
            const QMetaObject* meta = themes->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QVariant value = meta->property(i).read(themes);
                // List properties give their items; a plain string property is wrapped as a single
                // item.
                QStringList values = value.toStringList();
                if (value.typeId() == QMetaType::QString) {
                    values = {value.toString()};
                }
                for (const QString& url : values) {
                    // A trailing slash marks a folder prefix, not an image, so such values are
                    // left out.
                    if (url.startsWith("qrc:/Ui/Assets/Images/") && !url.endsWith('/')) {
                        images << url;
                    }
                }
            }
        }
        images.removeDuplicates();
        // Duplicates shared by both themes are removed first; adding or dropping a theme image
        // means changing this count.
        QCOMPARE(images.size(), 46);
        for (const QString& url : images) {
            // Dropping "qrc" turns the URL into a resource path the reader can open.
            QImageReader reader(url.mid(3));
            QVERIFY2(!reader.read().isNull(), qPrintable(url));
        }
    }

    // Every catalogue: its language, every message finished, each translation keeping the
    // placeholders, markup and edge blanks of its source, none left in English but the names
    // that keyboards and the language itself spell so, and the compiled catalogue in the
    // resources holding each of them.
    void eachCatalogueIsFinishedAndFaithful_data() {
        // The file code and the catalogue's language attribute differ for three rows: "pt" holds
        // pt_BR, "no" holds nb, and "se" holds sv.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("spelledAlike");
        QTest::newRow("French") << "fr"
                                << "fr" << QStringList{"Arguments", "Cloud",       "Configuration",
                                                       "Contact",   "Description", "Double",
                                                       "Triple",    "Volume",      "Zone %1"};
        QTest::newRow("German") << "de"
                                << "de" << QStringList{"Cloud", "Support", "Zone %1"};
        QTest::newRow("Italian") << "it"
                                 << "it"
                                 << QStringList{"Cloud", "Driver v. %1", "No", "Password",
                                                "Volume"};
        QTest::newRow("Japanese") << "ja"
                                  << "ja" << QStringList{};
        QTest::newRow("Dutch") << "nl"
                               << "nl" << QStringList{"Cloud",   "Contact", "Help",
                                                      "Support", "Volume",  "Zone %1"};
        QTest::newRow("Portuguese")
            << "pt"
            << "pt_BR" << QStringList{"DIAL", "Decimal", "Driver v. %1", "Local", "Volume"};
        QTest::newRow("Spanish") << "es"
                                 << "es" << QStringList{"DIAL", "Decimal", "Local", "No", "Triple"};
        QTest::newRow("Norwegian") << "no"
                                   << "nb" << QStringList{"Program"};
        QTest::newRow("Swedish") << "se"
                                 << "sv" << QStringList{"Program", "Support"};
        QTest::newRow("Finnish") << "fi"
                                 << "fi" << QStringList{};
        QTest::newRow("Danish") << "da"
                                << "da" << QStringList{"Program", "Stop", "Support", "Zone %1"};
    }

    void eachCatalogueIsFinishedAndFaithful() {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QStringList, spelledAlike);
        // Names printed on keyboards or owned by others, kept in English everywhere they are.
        static const QSet<QString> names = {
            "Microsoft", "Google",    "Shift", "Alt",       "Ctrl",      "Win",          "Option",
            "Cmd",       "Tab",       "Enter", "Caps Lock", "Num Lock",  "Scroll Lock",  "Page Up",
            "Page Down", "Home",      "End",   "Insert",    "Backspace", "Print Screen", "Pause",
            "Zoom",      "Erase EOF", "Attn",  "CrSel",     "ExSel",     "PA1"};
        QTranslator compiled;
        // The compiled catalogue must be present in the resources; its texts are compared message
        // by message below.
        QVERIFY(compiled.load(":/Ui/Localization/Translations/translation_" + code + ".qm"));
        QFile catalogue(QString(WHIRLEN_UI_SOURCES) + "/Localization/Translations/translation_" +
                        code + ".ts");
        QVERIFY(catalogue.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&catalogue);
        QString source;
        int messages = 0;
        // Source and translation are paired by order: each translation is checked against the last
        // source element read before it.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("TS")) {
                QCOMPARE(xml.attributes().value("language").toString(), language);
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // Any type attribute, such as one marking an unfinished message, fails the
                // message.
                QVERIFY2(xml.attributes().value("type").isEmpty(), qPrintable(source));
                const QString translation = xml.readElementText();
                QVERIFY2(!translation.isEmpty(), qPrintable(source));
                QCOMPARE(placeholdersAndTags(translation), placeholdersAndTags(source));
                QCOMPARE(edgeBlanks(translation), edgeBlanks(source));
                // A translation equal to its source passes only for a keyboard or owner name or
                // for a word the row lists as spelled the same in that language.
                QVERIFY2(translation != source || names.contains(source) ||
                             spelledAlike.contains(source),
                         qPrintable(source));
                // Every message is looked up in the "Strings" context, so the compiled catalogue
                // must give back exactly the text of the source catalogue.
                QCOMPARE(compiled.translate("Strings", source.toUtf8().constData()), translation);
                ++messages;
            }
        }
        QVERIFY(!xml.hasError());
        // Fewer than 301 messages points at a truncated or wrong catalogue rather than a finished
        // one.
        QVERIFY(messages > 300);
    }
};

// Supplies the program's main, which runs this test object.
WHIRLEN_QT_TEST_MAIN(UiDocumentsTest)

#include "UiDocumentsTest.moc"
