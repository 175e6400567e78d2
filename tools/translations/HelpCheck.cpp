#include "translations/HelpCheck.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace quillbee::check {

namespace {

const QRegularExpression& blockTag() {
  static const QRegularExpression re(QStringLiteral("<(/?)(h[1-6]|p|ul|ol|li|table|tr|th|td)(?=[\\s>/])[^>]*>"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re;
}

int lineAt(const QString& text, qsizetype at) { return int(QStringView(text).left(at).count(u'\n')) + 1; }

// The blocks opened and closed, the anchors named and the links followed, in order.
QStringList outlineOf(const QString& html) {
  QStringList out;
  for (auto it = blockTag().globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out << m.captured(1) + m.captured(2).toLower();
  }
  static const QRegularExpression anchor(QStringLiteral("<a\\s+name=\"([^\"]*)\""));
  for (auto it = anchor.globalMatch(html); it.hasNext();) out << QStringLiteral("#") + it.next().captured(1);
  static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
  for (auto it = link.globalMatch(html); it.hasNext();) out << QStringLiteral("->") + it.next().captured(1);
  return out;
}

QString collapsed(const QString& text) {
  static const QRegularExpression spaces(QStringLiteral("[ \\t\\r\\n]+"));
  QString out = text;
  return out.replace(spaces, QStringLiteral(" ")).trimmed();
}

QString plainText(const QString& html) {
  static const QRegularExpression comments(QStringLiteral("<!--.*?-->"),
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  QString out = html;
  out.remove(comments).remove(tags);
  // Spaces that the markup's lines leave are ordinary ones; the entities' own are kept.
  return withEntitiesRead(collapsed(out));
}

QStringList boldNames(const QString& html) {
  static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
  QStringList out;
  for (auto it = bold.globalMatch(html); it.hasNext();) out << nameOf(plainText(it.next().captured(1)));
  return out;
}

// The letter after a text's "&" (not "&&"), in lower case; none when it has no access key.
QChar accessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

QStringList altKeys(const QString& text) {
  // A letter of any script: Hebrew's Alt+מ as Latin's Alt+I.
  static const QRegularExpression alt(QStringLiteral("\\bAlt\\+(\\w)(?!\\w)"),
                                      QRegularExpression::UseUnicodePropertiesOption);
  QStringList out;
  for (auto it = alt.globalMatch(text); it.hasNext();) out << it.next().captured(1).toLower();
  return out;
}

QString quoted(const QString& text) { return QStringLiteral("\u201c%1\u201d").arg(text); }

QString visibleSpaces(const QString& text) {
  QString out = text;
  return out.replace(QChar(0x00a0), QStringLiteral("\u2423")).replace(QChar(0x202f), QStringLiteral("\u2423"));
}

QString spaceName(QChar c) {
  if (c == QChar(0x00a0)) return QStringLiteral("a no-break space (U+00A0)");
  if (c == QChar(0x202f)) return QStringLiteral("a narrow no-break space (U+202F)");
  if (c == u' ') return QStringLiteral("an ordinary space");
  return QStringLiteral("no space");
}

// How a percentage is written: "90", then the space (if any) and the sign.
QString describePercent(const QString& written) {
  const qsizetype sign = written.lastIndexOf(u'%');
  return sign > 0 && !written[sign - 1].isDigit() ? spaceName(written[sign - 1]) + QStringLiteral(" before %")
                                                  : QStringLiteral("no space before %");
}

// A ribbon's words as the help may name them, in lower case, each place by its number alone: a
// language may write the place on its own otherwise than before a noun (3.º, 3.er puesto). The
// case is the language's: Turkish capitals I and İ are the small ı and i.
QString placeNumbers(const QString& words, const QLocale& locale) {
  static const QRegularExpression ordinal(QStringLiteral("([0-9]+)[^\\s0-9]*"));
  return locale.toLower(words).replace(ordinal, QStringLiteral("\\1"));
}

}  // namespace

QString withEntitiesRead(const QString& html) {
  static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
  QString out;
  qsizetype copied = 0;
  for (auto it = entity.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString name = m.captured(1);
    char32_t c = 0;
    if (name.startsWith(QStringLiteral("#x")) || name.startsWith(QStringLiteral("#X")))
      c = name.mid(2).toUInt(nullptr, 16);
    else if (name.startsWith(u'#'))
      c = name.mid(1).toUInt();
    else if (name == u"nbsp")
      c = 0x00a0;
    else if (name == u"amp")
      c = u'&';
    else if (name == u"lt")
      c = u'<';
    else if (name == u"gt")
      c = u'>';
    else if (name == u"quot")
      c = u'"';
    else if (name == u"apos")
      c = u'\'';
    if (c == 0) continue;
    out += html.mid(copied, m.capturedStart() - copied);
    out += QString::fromUcs4(&c, 1);
    copied = m.capturedEnd();
  }
  return out + html.mid(copied);
}

// A letter of a script written without spaces between its words: Han, kana.
bool writtenWithoutSpaces(QChar c) {
  const QChar::Script script = c.script();
  return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

QString nameOf(const QString& shown) {
  // An access key that follows the words in brackets ("\u60c5\u5831(&I)", as Chinese, Japanese and
  // Korean write it) is no part of the name.
  static const QRegularExpression bracketedKey(QStringLiteral("\\s*[(\uff08]&[^&][)\uff09]"));
  const QString text = QString(shown).remove(bracketedKey);
  QString s;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
      s += u'&';
      ++i;
    } else if (text[i] != u'&') {
      s += text[i];
    }
  }
  static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
  const qsizetype at = s.indexOf(placeholder);
  if (at >= 0) s.truncate(at);
  // A picture's lines, one after the other: with a space between them, but in Chinese and
  // Japanese, which write no spaces between words.
  for (qsizetype bar = s.indexOf(u'|'); bar >= 0; bar = s.indexOf(u'|', bar)) {
    const bool spaceless =
        bar > 0 && bar + 1 < s.size() && writtenWithoutSpaces(s[bar - 1]) && writtenWithoutSpaces(s[bar + 1]);
    if (spaceless)
      s.remove(bar, 1);
    else
      s[bar] = u' ';
  }
  s.replace(QChar(0x00a0), u' ').replace(QChar(0x202f), u' ');
  s = s.trimmed();
  while (s.endsWith(u':') || s.endsWith(u'\uff1a')) s = s.chopped(1).trimmed();
  return s;
}

QList<HelpBlock> helpBlocks(const QString& html) {
  QList<HelpBlock> blocks;
  QList<QRegularExpressionMatch> tags;
  for (auto it = blockTag().globalMatch(html); it.hasNext();) tags << it.next();
  // A help written from right to left writes each row of a table from its last cell to its first,
  // since the help viewer lays the cells out from the left: its cells are read in the English
  // help's order.
  static const QRegularExpression rightToLeft(QStringLiteral("<html\\b[^>]*\\bdir=\"rtl\""),
                                              QRegularExpression::CaseInsensitiveOption);
  const bool reversedRows = rightToLeft.match(html).hasMatch();
  qsizetype rowStart = -1;
  auto endRow = [&] {
    if (reversedRows && rowStart >= 0) std::reverse(blocks.begin() + rowStart, blocks.end());
    rowStart = -1;
  };
  for (qsizetype i = 0; i < tags.size(); ++i) {
    const QRegularExpressionMatch& m = tags[i];
    const QString tag = m.captured(2).toLower();
    if (tag == u"tr" || tag == u"table") {
      endRow();
      if (tag == u"tr" && m.captured(1).isEmpty()) rowStart = blocks.size();
    } else if (m.captured(1).isEmpty() && tag != u"td" && tag != u"th") {
      endRow();
    }
    if (!m.captured(1).isEmpty() || tag == u"ul" || tag == u"ol" || tag == u"table" || tag == u"tr") continue;
    const qsizetype end = i + 1 < tags.size() ? tags[i + 1].capturedStart() : html.size();
    HelpBlock b;
    b.tag = tag;
    b.line = lineAt(html, m.capturedStart());
    b.html = html.mid(m.capturedEnd(), end - m.capturedEnd());
    b.text = plainText(b.html);
    blocks << b;
  }
  endRow();
  return blocks;
}

QStringList helpProblems(const QString& englishHtml, const QString& html, const HelpLanguage& language) {
  QStringList out;
  auto at = [&out](int line, const QString& what) { out << QStringLiteral("line %1: %2").arg(line).arg(what); };

  // The names the program shows, and which English name each one stands for.
  QSet<QString> shown;
  QHash<QString, QStringList> byEnglish;               // English name -> the language's names
  QHash<QChar, QList<const ShownText*>> byEnglishKey;  // English access key -> its texts
  QSet<QChar> keys;
  for (const ShownText& t : language.texts) {
    const QString name = nameOf(t.shown);
    if (name.isEmpty()) continue;
    shown.insert(name);
    if (!byEnglish[nameOf(t.english)].contains(name)) byEnglish[nameOf(t.english)] << name;
    const QChar key = accessKey(t.shown);
    if (!key.isNull()) keys.insert(key);
    const QChar englishKey = accessKey(t.english);
    if (!englishKey.isNull()) byEnglishKey[englishKey] << &t;
  }

  // Laid out as the English help, and titled as the help window.
  const bool sameLayout = outlineOf(html) == outlineOf(englishHtml);
  if (!sameLayout)
    out << QStringLiteral(
        "not laid out as the English help: each heading, paragraph, list, table, anchor and link of "
        "resources/vordan.hlp must be there, in the same order");
  static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
  const QRegularExpressionMatch t = title.match(html);
  const QString titled = t.hasMatch() ? withEntitiesRead(t.captured(1)).trimmed() : QString();
  if (titled != language.title)
    at(t.hasMatch() ? lineAt(html, t.capturedStart()) : 1,
       QStringLiteral("the title is %1, where the help window's title is %2")
           .arg(quoted(titled), quoted(language.title)));

  // Still the English text.
  QList<int> marked;
  for (qsizetype i = html.indexOf(QLatin1String(kUntranslatedMark)); i >= 0;
       i = html.indexOf(QLatin1String(kUntranslatedMark), i + 1))
    marked << lineAt(html, i);
  if (!marked.isEmpty()) {
    QStringList lines;
    for (int line : marked.mid(0, 8)) lines << QString::number(line);
    out << QStringLiteral("%1 parts still marked %2, untranslated (lines %3%4)")
               .arg(marked.size())
               .arg(QLatin1String(kUntranslatedMark), lines.join(QStringLiteral(", ")),
                    marked.size() > 8 ? QStringLiteral(", ...") : QString());
  }

  const QList<HelpBlock> blocks = helpBlocks(html);
  const QList<HelpBlock> english = helpBlocks(englishHtml);
  for (qsizetype i = 0; i < blocks.size(); ++i) {
    const HelpBlock& b = blocks[i];
    const HelpBlock* e = sameLayout && i < english.size() ? &english[i] : nullptr;

    // Every name in bold is one the program shows; where the English help names a control, the
    // same control is named, as the program names it.
    QStringList unknown;
    for (const QString& name : boldNames(b.html))
      if (!shown.contains(name) && !name.contains(u'.') && !name.contains(u'/') && !unknown.contains(name))
        unknown << name;
    QStringList missing, missingEnglish;
    if (e) {
      const QStringList here = boldNames(b.html);
      for (const QString& englishName : boldNames(e->html)) {
        const QStringList names = byEnglish.value(englishName);
        if (names.isEmpty()) continue;  // not a name (a file's)
        bool named = false;
        for (const QString& n : names) named = named || here.contains(n);
        if (!named && !missingEnglish.contains(englishName)) {
          missing << names.join(QStringLiteral("\u201d or \u201c"));
          missingEnglish << englishName;
        }
      }
    }
    for (qsizetype k = 0; k < unknown.size(); ++k) {
      if (k < missing.size())
        at(b.line, QStringLiteral("%1, where the program shows %2 (the English help's %3)")
                       .arg(quoted(unknown[k]), quoted(missing[k]), quoted(missingEnglish[k])));
      else
        at(b.line, QStringLiteral("%1 is not written on any button, option, box or picture of the program")
                       .arg(quoted(unknown[k])));
    }
    for (qsizetype k = unknown.size(); k < missing.size(); ++k)
      at(b.line, QStringLiteral("the English help names %1 here, which the program shows as %2")
                     .arg(quoted(missingEnglish[k]), quoted(missing[k])));

    // Every Alt key presses a button, the one the English help gives it to.
    const QStringList alts = altKeys(b.text);
    for (const QString& k : alts)
      if (!keys.contains(k[0])) at(b.line, QStringLiteral("Alt+%1 presses no button").arg(k.toUpper()));
    if (e) {
      for (const QString& englishKey : altKeys(e->text)) {
        QStringList wanted;
        QString names;
        for (const ShownText* text : byEnglishKey.value(englishKey[0])) {
          const QChar key = accessKey(text->shown);
          if (key.isNull() || wanted.contains(QString(key))) continue;
          wanted << QString(key);
          if (!names.isEmpty()) names += QStringLiteral(" or ");
          names += QStringLiteral("%1 (Alt+%2)").arg(quoted(nameOf(text->shown)), QString(key.toUpper()));
        }
        bool found = wanted.isEmpty();
        for (const QString& k : wanted) found = found || alts.contains(k);
        if (!found)
          at(b.line,
             QStringLiteral("the English help's Alt+%1 is the key of %2 here").arg(englishKey.toUpper(), names));
      }
    }

    // The ribbons' table names each ribbon with its picture's words.
    if (e && b.tag == u"td") {
      const QLocale locale(language.language);
      for (const ShownText& text : language.texts) {
        if (text.context != u"Pictures" || !language.ribbons.contains(text.english)) continue;
        const QString englishWords = placeNumbers(nameOf(text.english), QLocale::c());
        const QString englishCell = placeNumbers(e->text, QLocale::c());
        if (!englishCell.startsWith(englishWords) ||
            (englishCell.size() > englishWords.size() && englishCell[englishWords.size()].isLetterOrNumber()))
          continue;
        // The ribbon's words, or its first line alone where that is its name and the next only
        // cheers the child on ("1\u4f4d|\u304a\u3081\u3067\u3068\u3046").
        const QString cell = placeNumbers(b.text, locale);
        const auto names = [&cell](const QString& words) {
          return cell.startsWith(words) && (cell.size() == words.size() || !cell[words.size()].isLetterOrNumber());
        };
        const QString firstLine = nameOf(text.shown.section(u'|', 0, 0));
        const bool firstLineHasWords =
            std::any_of(firstLine.begin(), firstLine.end(), [](QChar c) { return c.isLetter(); });
        if (!names(placeNumbers(nameOf(text.shown), locale)) &&
            !(firstLineHasWords && names(placeNumbers(firstLine, locale))))
          at(b.line, QStringLiteral("%1, where the ribbon reads %2").arg(quoted(b.text), quoted(nameOf(text.shown))));
      }
    }

    // Problems with the times sign, percentages as the results write them, decimal numbers with
    // the language's mark.
    static const QRegularExpression problem(
        QStringLiteral("[0-9]([ \u00a0\u202f]*)([x\u00d7\u00b7*])([ \u00a0\u202f]*)[0-9]"));
    for (auto it = problem.globalMatch(b.text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      if (m.captured(2) != language.timesSign)
        at(b.line, QStringLiteral("%1 is written with %2, where the program writes %3")
                       .arg(quoted(m.captured(0)), quoted(m.captured(2)), quoted(language.timesSign)));
      if (m.captured(1).contains(u' ') || m.captured(3).contains(u' '))
        at(b.line,
           QStringLiteral("%1 has an ordinary space, where a line may break: write &nbsp;").arg(quoted(m.captured(0))));
    }
    static const QRegularExpression percent(QStringLiteral("([0-9]+)([ \u00a0\u202f]?)%"));
    for (auto it = percent.globalMatch(b.text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString expected = QString(language.percent).replace(QStringLiteral("%1"), m.captured(1));
      if (m.captured(0) != expected)
        at(b.line, QStringLiteral("%1 is written with %2, where the results write %3 with %4")
                       .arg(quoted(visibleSpaces(m.captured(0))), describePercent(m.captured(0)),
                            quoted(visibleSpaces(expected)), describePercent(expected)));
    }
    static const QRegularExpression decimal(QStringLiteral("(?<![0-9.,])[0-9]+([.,])[0-9]+(?![0-9.,])"));
    for (auto it = decimal.globalMatch(b.text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      if (m.captured(1) != language.decimalMark)
        at(b.line, QStringLiteral("%1 is written with %2, where the program writes its decimal mark %3")
                       .arg(quoted(m.captured(0)), quoted(m.captured(1)), quoted(language.decimalMark)));
    }
  }
  return out;
}

}  // namespace quillbee::check
