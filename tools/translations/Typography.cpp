#include "translations/Typography.h"

#include <QRegularExpression>

namespace quillbee::check {

namespace {

QString languageOf(const QString& name) { return name.section(u'_', 0, 0); }

QString quoted(const QString& text) { return QStringLiteral("\u201c%1\u201d").arg(text); }

// The text as it is read: without the access key's "&" and the markup's tags.
QString readable(const QString& text) {
  static const QRegularExpression tags(QStringLiteral("<[a-zA-Z/][^>]*>"));
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
      out += u'&';
      ++i;
    } else if (text[i] != u'&' || i + 1 >= text.size() || text[i + 1] == u' ') {
      out += text[i];
    }
  }
  return out.remove(tags);
}

// A few letters either side of position `at`, for the message.
QString around(const QString& text, qsizetype at) {
  const qsizetype from = std::max<qsizetype>(0, at - 12);
  QString out = text.mid(from, at - from + 6).replace(u'\n', u' ');
  return quoted(out.replace(QChar(0x00a0), QChar(0x2423)).replace(QChar(0x202f), QChar(0x2423)).trimmed());
}

bool noBreakSpace(QChar c) { return c == QChar(0x00a0) || c == QChar(0x202f); }

void french(const QString& text, QStringList& out) {
  for (qsizetype i = 1; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar before = text[i - 1];
    const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == u':' || c == u';' || c == u'?' || c == u'!') {
      if (noBreakSpace(before) || QStringLiteral(":;?!").contains(before)) continue;
      if (c == u':' && before.isDigit() && after.isDigit()) continue;    // a time, 0:30
      if (c == u':' && after == u'/') continue;                          // an address
      if (c == u';' && !before.isSpace() && !after.isSpace()) continue;  // a list's separator, a;b;
      if (before == u'(' && after == u')') continue;                     // a sign, "Division (:)"
      out << QStringLiteral("%1: %2 before %3, where French puts a no-break space (U+202F, or U+00A0)")
                 .arg(around(text, i),
                      before == u' ' ? QStringLiteral("an ordinary space") : QStringLiteral("no space"),
                      quoted(QString(c)));
    } else if (c == QChar(0x00bb) && !noBreakSpace(before)) {
      out << QStringLiteral("%1: no no-break space before \u00bb").arg(around(text, i));
    }
  }
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == QChar(0x00ab) && !noBreakSpace(text[i + 1]))
      out << QStringLiteral("%1: no no-break space after \u00ab").arg(around(text, i));
  // Ordinals: 1er, 1re, 2e, 3e (and their plurals; 2nd, 2nde), in lower case.
  static const QRegularExpression ordinal(QStringLiteral("(?<![\\w%])([0-9]+)(\\p{L}+)(?!\\w)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression right(QStringLiteral("^(1(er|re|ers|res)|[0-9]+(e|es)|2(nd|nde|nds|ndes))$"));
  for (auto it = ordinal.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!right.match(m.captured(0)).hasMatch())
      out << QStringLiteral("%1: French writes its ordinals 1er, 1re, 2e, 3e, in lower case")
                 .arg(quoted(m.captured(0)));
  }
}

void spanish(const QString& text, QStringList& out) {
  static const QRegularExpression noStop(QStringLiteral("(?<![0-9])([0-9]+)([\u00ba\u00aa])"));
  for (auto it = noStop.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out << QStringLiteral("%1: Spanish writes an ordinal with its full stop, %2.%3")
               .arg(quoted(m.captured(0)), m.captured(1), m.captured(2));
  }
  static const QRegularExpression beforeNoun(QStringLiteral("(?<![0-9])([13])\\.\u00ba(?=[ \u00a0|]+\\p{L})"),
                                             QRegularExpression::UseUnicodePropertiesOption);
  for (auto it = beforeNoun.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out << QStringLiteral(
               "%1: before a masculine noun Spanish writes %2.er (primer, tercer puesto), before a feminine "
               "one %2.\u00aa")
               .arg(around(text, m.capturedStart()), m.captured(1));
  }
}

void polish(const QString& text, QStringList& out) {
  static const QRegularExpression oneLetter(QStringLiteral("(?<![\\w+%&])([aiouwzAIOUWZ])(?=[ \\n|])"),
                                            QRegularExpression::UseUnicodePropertiesOption);
  for (auto it = oneLetter.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out << QStringLiteral("%1: %2 may end a line; Polish puts a no-break space (U+00A0) after a one-letter word")
               .arg(around(text, m.capturedStart()), quoted(m.captured(1)));
  }
}

}  // namespace

QStringList typographyProblems(const QString& language, const QString& text) {
  const QString read = readable(text);
  QStringList out;
  static const QRegularExpression degree(QStringLiteral("[0-9]\u00b0"));
  for (auto it = degree.globalMatch(read); it.hasNext();)
    out << QStringLiteral("%1: the degree sign \u00b0, where an ordinal has \u00ba (U+00BA)")
               .arg(quoted(it.next().captured(0)));
  const QString lang = languageOf(language);
  if (lang == u"fr") french(read, out);
  if (lang == u"es") spanish(read, out);
  if (lang == u"pl") polish(read, out);
  return out;
}

QStringList pictureWordsProblems(const QString& words) {
  QStringList out;
  const QStringList lines = words.split(u'|');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (!line.isEmpty() && QStringLiteral("-\u00ad\u2010\u2011").contains(line.back()))
      out << QStringLiteral("%1: a word split with a hyphen over two lines; each line of a picture holds whole words")
                 .arg(quoted(words));
  }
  return out;
}

QStringList quotationProblems(const QString& english, const QString& translation, const QString& quotes) {
  static const QRegularExpression quoted(QStringLiteral("\"(%[0-9])\""));
  QStringList out;
  for (auto it = quoted.globalMatch(english); it.hasNext();) {
    const QString placeholder = it.next().captured(1);
    const QString expected = QString(quotes).replace(QStringLiteral("%1"), placeholder);
    if (!translation.contains(expected))
      out << QStringLiteral("%1 is not quoted %2, as the context Writing quotes a name").arg(placeholder, expected);
  }
  return out;
}

QString schoolDivisionSign(const QString& language) {
  const QString lang = languageOf(language);
  for (const char* colon :
       {"bg", "ca", "cs", "da", "de", "es", "fi", "fr", "he", "hr", "hu", "it", "nl", "pl", "ru", "sk", "uk"})
    if (lang == QLatin1String(colon)) return QStringLiteral(":");
  for (const char* obelus : {"ja", "ko", "pt", "tr", "zh"})
    if (lang == QLatin1String(obelus)) return QStringLiteral("\u00f7");
  return {};
}

}  // namespace quillbee::check
