#include "OldHttpAnswerParser.h"

namespace Tallyglass::OldClient {

namespace {

// A chunk-size line: up to 15 hex digits (no overflow), an extension, CR LF.
constexpr qsizetype maxChunkLineBytes = 1024;

QString headersTooLarge()
{
    return QStringLiteral("The answer's headers are larger than %1 KiB.")
        .arg(HttpAnswerParser::maxHeadBytes / 1024);
}

QString invalidChunking()
{
    return QStringLiteral("The answer's chunked framing is not valid.");
}

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QByteArrayView withoutCarriageReturn(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// Whether a comma-separated header value lists this word (any case).
bool listsWord(QByteArrayView list, QByteArrayView word)
{
    for (const auto &part : QByteArray(list.data(), list.size()).split(',')) {
        if (part.trimmed().compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

HttpAnswerParser::HttpAnswerParser(qint64 maxBodyBytes)
    : m_maxBody(maxBodyBytes)
{ }

QByteArray HttpAnswerParser::header(QByteArrayView name) const
{
    for (const auto &[key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void HttpAnswerParser::feed(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_state == State::Done)
        m_keepAlive = false; // bytes nobody asked for: the connection is not reused
    if (finished())
        return;
    m_started = true;
    m_pending.append(bytes.data(), bytes.size());
    bool progressed = true;
    while (progressed && !finished()) {
        if (m_state == State::Head)
            progressed = parseHead();
        else if (m_framing == Framing::Chunked)
            progressed = parseChunked();
        else {
            parseLengthBody();
            progressed = false;
        }
    }
    if (m_state == State::Done && !m_pending.isEmpty())
        m_keepAlive = false;
}

void HttpAnswerParser::close()
{
    if (m_state == State::Body && m_framing == Framing::UntilClose) {
        m_state = State::Done;
        m_keepAlive = false;
        return;
    }
    if (!finished()) {
        fail(m_started ? QStringLiteral("The connection closed before the whole answer arrived.")
                       : QStringLiteral("The connection closed without an answer."));
    }
}

qsizetype HttpAnswerParser::lineEnd() const
{
    return m_pending.indexOf('\n');
}

bool HttpAnswerParser::fail(QString why)
{
    m_state = State::Failed;
    m_failure = std::move(why);
    m_pending.clear();
    dropBody();
    return false;
}

void HttpAnswerParser::dropBody()
{
    m_pieces.clear();
    m_bodyBytes = 0;
}

QByteArray HttpAnswerParser::takeBody()
{
    QByteArray body;
    if (m_pieces.size() == 1) {
        body = m_pieces.takeFirst();
        dropBody();
        return body;
    }
    body.reserve(m_bodyBytes);
    for (const auto &piece : std::as_const(m_pieces))
        body += piece;
    dropBody();
    return body;
}

bool HttpAnswerParser::parseHead()
{
    for (;;) {
        const auto end = lineEnd();
        if (end < 0) {
            if (m_headBytes + m_pending.size() > maxHeadBytes)
                return fail(headersTooLarge());
            return false;
        }
        m_headBytes += end + 1;
        if (m_headBytes > maxHeadBytes)
            return fail(headersTooLarge());
        const auto line = withoutCarriageReturn(QByteArrayView(m_pending).first(end)).toByteArray();
        m_pending.remove(0, end + 1);
        if (m_status == 0) {
            if (!parseStatusLine(line))
                return false;
        } else if (!line.isEmpty()) {
            if (!parseHeaderLine(line))
                return false;
        } else if (m_status < 200) {
            // An interim answer; the real one follows.
            m_status = 0;
            m_headers.clear();
        } else {
            return startBody();
        }
    }
}

bool HttpAnswerParser::parseStatusLine(QByteArrayView line)
{
    // HTTP/1.x SP 3DIGIT [SP reason]
    // 101 would switch to another protocol, which this reader cannot follow.
    const bool shaped = line.size() >= 12 && line.startsWith("HTTP/1.") && line.at(8) == ' '
        && isDigits(line.sliced(9, 3)) && (line.size() == 12 || line.at(12) == ' ');
    const int status = shaped ? line.sliced(9, 3).toInt() : 0;
    if (status < 100 || status == 101)
        return fail(QStringLiteral("The answer is not HTTP/1.1."));
    m_http11 = line.at(7) != '0';
    m_status = status;
    return true;
}

bool HttpAnswerParser::parseHeaderLine(QByteArrayView line)
{
    const auto colon = line.indexOf(':');
    const auto name = colon > 0 ? line.first(colon) : QByteArrayView();
    bool valid = !name.isEmpty();
    for (const char c : name)
        valid = valid && isTokenChar(c);
    if (!valid)
        return fail(QStringLiteral("The answer holds a malformed header."));
    m_headers.append({ name.toByteArray(), line.sliced(colon + 1).trimmed().toByteArray() });
    return true;
}

bool HttpAnswerParser::startBody()
{
    m_keepAlive = m_http11 && !listsWord(header("Connection"), "close");
    m_state = State::Body;
    if (m_status == 204 || m_status == 304) {
        m_state = State::Done;
        return true;
    }
    const auto coding = header("Transfer-Encoding");
    if (!coding.isEmpty()) {
        if (coding.split(',').constLast().trimmed().compare("chunked", Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("The answer uses a transfer coding this client lacks."));
        m_framing = Framing::Chunked;
        return true;
    }
    QByteArray length;
    for (const auto &[key, value] : m_headers) {
        if (key.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        if (!isDigits(value) || value.size() > 15 || (!length.isEmpty() && value != length))
            return fail(QStringLiteral("The answer's Content-Length is not valid."));
        length = value;
    }
    if (length.isEmpty()) {
        m_framing = Framing::UntilClose;
        m_keepAlive = false;
        return true;
    }
    m_framing = Framing::Length;
    m_left = length.toLongLong();
    if (m_maxBody > 0 && m_left > m_maxBody) {
        m_state = State::TooLarge;
        m_pending.clear();
        return false;
    }
    if (m_left > 0 && m_maxBody > 0) {
        // Within the cap, so held in one piece; without a cap, the announced
        // size is only a claim and the body grows in pieces as it arrives.
        m_pieces.append(QByteArray());
        m_pieces.last().reserve(m_left);
    }
    if (m_left == 0)
        m_state = State::Done;
    return true;
}

bool HttpAnswerParser::takeBodyBytes(qint64 count)
{
    if (m_maxBody > 0 && m_bodyBytes + count > m_maxBody) {
        m_state = State::TooLarge;
        m_pending.clear();
        dropBody();
        return false;
    }
    qint64 taken = 0;
    while (taken < count) {
        if (m_pieces.isEmpty() || m_pieces.last().size() == m_pieces.last().capacity()) {
            m_pieces.append(QByteArray());
            m_pieces.last().reserve(pieceBytes);
        }
        auto &piece = m_pieces.last();
        const auto part = std::min(count - taken, piece.capacity() - piece.size());
        piece.append(m_pending.constData() + taken, part);
        taken += part;
    }
    m_bodyBytes += count;
    m_pending.remove(0, count);
    return true;
}

void HttpAnswerParser::parseLengthBody()
{
    const auto count = m_framing == Framing::UntilClose
        ? m_pending.size()
        : std::min<qint64>(m_left, m_pending.size());
    if (!takeBodyBytes(count))
        return;
    if (m_framing == Framing::Length) {
        m_left -= count;
        if (m_left == 0)
            m_state = State::Done;
    }
}

bool HttpAnswerParser::parseChunked()
{
    if (m_chunkPart == ChunkPart::Data) {
        const auto count = std::min<qint64>(m_left, m_pending.size());
        if (!takeBodyBytes(count))
            return false;
        m_left -= count;
        if (m_left > 0)
            return false;
        m_chunkPart = ChunkPart::DataEnd;
        return true;
    }
    // The same limits whether a line arrives whole or a byte at a time: a
    // trailer counts against the headers' limit, any other line its own.
    const auto end = lineEnd();
    const auto lineBytes = end < 0 ? m_pending.size() : end;
    if (m_chunkPart == ChunkPart::Trailer) {
        if (m_headBytes + lineBytes + 1 > maxHeadBytes)
            return fail(headersTooLarge());
    } else if (lineBytes > maxChunkLineBytes) {
        return fail(invalidChunking());
    }
    if (end < 0)
        return false;
    const auto line = withoutCarriageReturn(QByteArrayView(m_pending).first(end)).toByteArray();
    m_pending.remove(0, end + 1);
    switch (m_chunkPart) {
    case ChunkPart::Size: {
        const auto digits = line.split(';').constFirst().trimmed(); // without extensions
        bool ok = !digits.isEmpty() && digits.size() <= 15;
        const auto size = ok ? digits.toLongLong(&ok, 16) : 0;
        if (!ok || size < 0)
            return fail(invalidChunking());
        if (m_maxBody > 0 && m_bodyBytes + size > m_maxBody) {
            m_state = State::TooLarge;
            m_pending.clear();
            dropBody();
            return false;
        }
        m_left = size;
        m_chunkPart = size == 0 ? ChunkPart::Trailer : ChunkPart::Data;
        return true;
    }
    case ChunkPart::DataEnd:
        if (!line.isEmpty())
            return fail(invalidChunking());
        m_chunkPart = ChunkPart::Size;
        return true;
    case ChunkPart::Trailer:
        m_headBytes += end + 1;
        if (line.isEmpty())
            m_state = State::Done;
        return true;
    case ChunkPart::Data:
        break;
    }
    return false;
}

} // namespace Tallyglass::OldClient
