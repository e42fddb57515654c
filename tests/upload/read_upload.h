/*
 * Reads a finished upload file twice, in-process through QXmlStreamReader and in a Python child
 * process, and reduces both readings to the same Elements value so that a test can compare them
 * with ==. withQt takes the bytes, while withPython takes a path because the child opens the file
 * itself. Both pick elements by tag name at whatever depth they stand and pass over other tags. A
 * refusal comes back in error rather than as an exception.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QXmlStreamReader>
#include <ostream>

// The upload file as a reader of the service sees it: the attributes of every player, person
// and match element in file order. Read once by Qt's reader and once by Python's, which share
// no code with the writer.
namespace read_upload {

using Attributes = QMap<QString, QString>;

struct Elements {
    QList<Attributes> players, persons, matches;
    QString error;  // what the reader refused; empty when it read the whole file
    // The comparison includes error. The two readers word their refusals in their own way, so for
    // a broken file compare whether error is empty, not the whole value.
    friend bool operator==(const Elements&, const Elements&) = default;
};

// For the failure output of a comparison.
inline void PrintTo(const Elements& e, std::ostream* os) {
    auto print = [os](const char* what, const QList<Attributes>& list) {
        *os << what << ':';
        for (const Attributes& a : list) {
            *os << " {";
            for (auto it = a.begin(); it != a.end(); ++it)
                *os << it.key().toStdString() << "=\"" << it.value().toStdString() << "\" ";
            *os << '}';
        }
        *os << '\n';
    };
    print("players", e.players);
    print("persons", e.persons);
    print("matches", e.matches);
    *os << "error: " << e.error.toStdString();
}

inline Elements withQt(const QByteArray& bytes) {
    Elements e;
    QXmlStreamReader xml(bytes);
    // atEnd() also turns true after a parse error, so broken XML ends the loop. Elements read
    // before the error stay in the lists, whereas withPython returns empty lists for the same
    // file.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        QList<Attributes>* list = xml.name() == u"player"   ? &e.players
                                  : xml.name() == u"person" ? &e.persons
                                  : xml.name() == u"match"  ? &e.matches
                                                            : nullptr;
        if (!list) continue;
        Attributes a;
        for (const QXmlStreamAttribute& at : xml.attributes())
            a.insert(at.name().toString(), at.value().toString());
        list->append(a);
    }
    if (xml.hasError()) e.error = xml.errorString();
    return e;
}

inline Elements withPython(const QString& path) {
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, json, xml.etree.ElementTree as E\n"
                             "try:\n"
                             "    t = E.parse(sys.argv[1]).getroot()\n"
                             "except E.ParseError as x:\n"
                             "    print(json.dumps({'error': str(x)})); sys.exit(0)\n"
                             "print(json.dumps({k: [e.attrib for e in t.iter(v)] for k, v in\n"
                             "    (('players', 'player'), ('persons', 'person'),\n"
                             "     ('matches', 'match'))}))\n"),
              path});
    Elements e;
    // False from waitForFinished means the interpreter did not start or ran past 60 seconds; a
    // nonzero exit code means an exception the script does not catch, such as an unreadable file.
    // Broken XML does not come here: the script catches ParseError, prints it as JSON and exits
    // with 0.
    if (!py.waitForFinished(60000) || py.exitCode() != 0) {
        e.error = QStringLiteral("python: ") + QString::fromUtf8(py.readAllStandardError());
        return e;
    }
    const QJsonObject o = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    if (o.contains(u"error")) {
        e.error = o.value(u"error").toString();
        return e;
    }
    // These keys must match the ones in the script above. A key missing from the JSON gives an
    // empty array and so an empty list, not an error.
    for (auto [key, list] :
         {std::pair{u"players", &e.players}, {u"persons", &e.persons}, {u"matches", &e.matches}}) {
        for (const QJsonValue& v : o.value(key).toArray()) {
            Attributes a;
            const QJsonObject attrs = v.toObject();
            for (auto it = attrs.begin(); it != attrs.end(); ++it)
                a.insert(it.key(), it.value().toString());
            list->append(a);
        }
    }
    return e;
}

}  // namespace read_upload
