// An HTTP/1.1 answer as the client's parser reads it from the network: the
// first byte picks the body cap, and the rest is fed whole and again one byte
// at a time, which must read the same.
#include "FuzzCheck.h"
#include "HttpAnswerParser.h"

using namespace Tallyglass;

namespace {

HttpAnswerParser parse(QByteArrayView input, qint64 cap, bool bytewise)
{
    HttpAnswerParser parser(cap);
    if (bytewise) {
        for (qsizetype i = 0; i < input.size(); ++i)
            parser.feed(input.sliced(i, 1));
    } else {
        parser.feed(input);
    }
    parser.close();
    return parser;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qint64 cap = data[0] % 4 == 0 ? 0 : qint64(data[0]) * 16;
    const QByteArrayView input(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    auto whole = parse(input, cap, false);
    auto bytewise = parse(input, cap, true);
    FUZZ_CHECK(whole.state() == bytewise.state());
    FUZZ_CHECK(whole.keepAlive() == bytewise.keepAlive());
    FUZZ_CHECK(whole.finished());
    if (whole.state() == HttpAnswerParser::State::Failed)
        FUZZ_CHECK(!whole.failure().isEmpty() && !whole.failure().contains(QLatin1Char('\n')));
    if (whole.state() != HttpAnswerParser::State::Done)
        return 0;
    FUZZ_CHECK(whole.status() >= 200 && whole.status() <= 999);
    FUZZ_CHECK(whole.status() == bytewise.status());
    const auto body = whole.takeBody();
    FUZZ_CHECK(cap == 0 || body.size() <= cap);
    FUZZ_CHECK(body.size() <= input.size());
    FUZZ_CHECK(body == bytewise.takeBody());
    return 0;
}
