// The accounts listing. The first byte picks the status and the content type;
// the rest is the body.
#include "AnswerReader.h"
#include "DisplayLine.h"
#include "FuzzCheck.h"
#include "FuzzedAnswer.h"

#include <QRegularExpression>

using namespace Tallyglass;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto answer = fuzzedAnswer(data, size);
    constexpr qsizetype pageSize = 50;
    const auto listed = AnswerReader::accounts(answer, pageSize);
    if (!listed) {
        const auto message = listed.error().message();
        FUZZ_CHECK(!message.isEmpty() && displayLine(message) == message);
        return 0;
    }
    static const QRegularExpression accountID(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{32}")));
    FUZZ_CHECK(listed->size() <= pageSize);
    QSet<QString> ids;
    for (const auto &account : *listed) {
        FUZZ_CHECK(accountID.match(account.id).hasMatch());
        FUZZ_CHECK(!ids.contains(account.id.toLower()));
        ids.insert(account.id.toLower());
        FUZZ_CHECK(displayLine(account.name) == account.name);
    }
    return 0;
}
