<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation>Tallyglass は自由なオープンソースソフトウェアです</translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation>思わぬ請求を防げたなら、開発をスポンサーとして支援できます。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>スポンサー</translation>
    </message>
</context>
<context>
    <name>AccountMenu</name>
    <message>
        <source>Switch account</source>
        <translation>アカウントを切り替え</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>アカウントを追加…</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>アカウント: %1</translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation>起動後まだ更新されていません。</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Cloudflare</source>
        <translation>Cloudflare</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>アカウントを追加…</translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation>このアカウントとトークンを削除</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Worker</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation>請求期間の開始日</translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation>Cloudflare の請求書のとおり</translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation>%1: トークンを読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation>%1: トークンが通常のファイルにありません。</translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation>%1: トークンファイルを他のユーザーが読める状態です。所有者だけが読めるようにしてください（chmod 600）。</translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation>%1: ファイルにトークンが含まれていません。</translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>認証情報 %1 を読み取れません: CREDENTIALS_DIRECTORY が設定されていません。</translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation>アカウント %1 のトークンは保存されていません。tallyglass-cli connect で接続してください。</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>アカウント ID</translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation>最近トラフィックのない Worker</translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation>ほかの Worker 名</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Cloudflare ダッシュボードを開く</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation>今月の含まれる量</translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation>今月の無料枠</translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation>本日の上限</translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation>%1 が%2を超えました</translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation>%1 が%2に達しました</translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation>%1：%3の %2</translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation> これを超えると Cloudflare は %1 を請求します。</translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation> これを超えると Cloudflare は %1 を請求します。</translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation> 00:00 UTC のリセット（%1 後）まで Cloudflare はこれ以上受け付けません。</translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation> 上限は 00:00 UTC にリセットされます（%1 後）。</translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation>含まれる %1</translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation> このペースでは %2 後に%1に達します。</translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation> このペースでは 1 時間あたり約 %1 です。</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 / %2。</translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation>推定料金が %1 を超えました</translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation>Tallyglass の推定では、今月はプランに含まれる使用量を約 %1 超えています。</translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation>料金が %1 を超えるペースです</translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation>このペースでは、料金は %2 ごろに予算 %1 を超えます。</translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation>1,000 あたり %1</translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation>100 万あたり %1</translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation>1 時間あたり約 %1、過去 1 日のペースの %2 倍です。</translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation>1 時間あたり約 %1、過去 1 日はゼロでした。</translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation>%1 が急増しています</translation>
    </message>
    <message>
        <source>%1 per hour</source>
        <translation>1 時間あたり %1</translation>
    </message>
</context>
<context>
    <name>AlertsSection</name>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.</source>
        <translation>Tallyglass の実行中は 15 分ごとに確認するので、「ログイン時に起動」をオンにしておいてください。通知をクリックすると Cloudflare ダッシュボードが開きます。</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>早期警告の通知</translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation>警告するしきい値</translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation>推定料金がこの額を超えたら警告</translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation>異常な急増</translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation>メトリクスが 30 分間ふだんの 10 倍のペースで続く場合。暴走した Durable Object のアラームループなど。</translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation>通知サービスが応答しないため、Tallyglass は通知を表示できません。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>テスト通知を送信</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation>Cloudflare の応答が有効な JSON ではありませんでした。</translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation>Cloudflare は JSON ではなく %2 で HTTP %1 を返しました。</translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation>GraphQL エラー</translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation>%1 への予期しない応答</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation>Cloudflare の応答にアカウント一覧がありませんでした。</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation>Cloudflare の応答に有効な ID のアカウントがありませんでした。</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation>Cloudflare の請求に関する応答が既知の形式ではありませんでした。</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation>Cloudflare の請求に関する応答はエラーでした。</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation>Worker リクエスト</translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation>Worker CPU ミリ秒</translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation>Worker エラー</translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation>DO リクエスト</translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation>DO 実行時間 GB 秒</translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation>DO 読み取り行</translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation>DO 書き込み行</translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation>DO ストレージ</translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation>KV 読み取り</translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation>KV 書き込み</translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation>KV 削除</translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation>KV 一覧</translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation>KV ストレージ</translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation>D1 読み取り行</translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation>D1 書き込み行</translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation>D1 ストレージ</translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation>Workers AI ニューロン</translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation>R2 ストレージ</translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation>R2 クラス A 操作</translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation>R2 クラス B 操作</translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation>Queues 操作</translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation>Vectorize 照会次元</translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation>Vectorize 保存次元</translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation>Workflows ステップ</translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation>Workflows ストレージ</translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation>Browser Run 時間</translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation>Containers 送信</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation>Cloudflare へのリクエストはキャンセルされました。</translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation>
            <numerusform>Cloudflare のレート制限に達しました。%n 分後に再試行します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation>Cloudflare は HTTP %1 を返しました。</translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation>Tallyglass で Cloudflare アカウントを接続してください。</translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation>アカウント ID は 16 進数 32 文字です。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation>このヘルプを表示</translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation>常に Cloudflare に問い合わせる</translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation>これより新しい保存済みの測定値を表示（既定 840）</translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation>この実行だけ、このプランで判定</translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation>この実行だけ、この Worker を測定</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID in the environment, when set, are used
for this run instead of the connected account; they are never saved.

Exit status:
  0   fine
  1   the refresh failed (network, Cloudflare&apos;s answer, the keyring, configuration)
  2   not connected
  64  bad usage
</source>
        <translation>環境変数 CLOUDFLARE_API_TOKEN と CLOUDFLARE_ACCOUNT_ID が設定されていれば、
この実行では接続済みアカウントの代わりに使われます。保存されることはありません。

終了ステータス:
  0   正常
  1   更新に失敗（ネットワーク、Cloudflare の応答、キーリング、設定）
  2   未接続
  64  使い方の誤り
</translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation>更新結果を 1 つの JSON ドキュメントで</translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation>ステータスバーのカスタムモジュール用の 1 行の JSON</translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation>Prometheus テキスト形式（node_exporter の textfile collector 用）</translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation>使用量を表示（--json、--waybar、--prometheus。--force で再取得）</translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation>現在のアカウントの本日と今月の使用量をプランと比べて表示し、
請求期間の終わりまでに請求額や最も使われているメトリクスがどこまで行くかを示します。
--min-age 秒（既定 840）より新しい保存済みの測定値は Cloudflare に問い合わせずに
表示します。--force は常に問い合わせます。
</translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation>日ごとの値を 1 つの JSON ドキュメントで</translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation>1 つのメトリクスの日ごとの値</translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation>1 つのメトリクスの UTC 日ごとの値を、請求期間の開始日（または保存済み測定値の最初の日）
から今日まで、スパークラインとともに表示します。無料プランでは各日の 1 日の上限に対する
割合も表示します。ROW は下記の ID のいずれかで、省略すると上限に最も近いメトリクスです。
測定値は status と同じ方法で取得します。
</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation>プランと請求期間の開始日を設定</translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation>請求期間が始まる日（1〜28）</translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation>使用量を判定する Workers プラン、アカウントの請求期間が始まる日（Workers Paid の
サブスクリプションが始まった日。既定 1）、またはその両方を設定します。今月の測定値と
ペースはその期間で計算されます。free も paid も指定しなければプランは変わりません。
</translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation>標準入力から読んだ API トークンでアカウントを接続</translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation>アカウント ID、またはそれを含むダッシュボードの URL</translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation>記憶したアカウントの一覧、切り替え、削除</translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation>記憶したアカウントを一覧表示（現在のものに * 印）、別のアカウントを現在のものにする、
またはアカウントとそのトークンを削除します。
</translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation>1 つの Worker を測定、または --all</translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation>再びすべての Workers を測定</translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation>Worker のメトリクスを 1 つの Worker だけ、または再びすべての Workers で測定します。
</translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation>過去 7 日間の Workers を一覧表示</translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation>現在のアカウントの過去 7 日間の Workers を、リクエストの多い順に一覧表示します。
CLOUDFLARE_API_TOKEN と CLOUDFLARE_ACCOUNT_ID は status と同様に使えます。
</translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation>上限と料金を表示</translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation>使用量の判定に使う上限と料金を表示します。
</translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation>API トークンをキーリング、または自分だけが読めるファイルに保存</translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation>API トークンの保存場所を表示、または選択します：デスクトップのキーリング（Secret Service、
既定）か、キーリングのないマシン向けの、設定フォルダー内の自分だけが読めるファイルです。
トークンは移動しません。変更後はもう一度接続してください。
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>使い方: %1 %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation>%1: 予期しない引数「%2」。「tallyglass-cli %1 --help」を参照してください。</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 には値が必要です。</translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation>--min-age には秒数が必要です。</translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation>%1: --force か --min-age を 1 回だけ指定してください。</translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation>%1: --min-age には 0 以上の秒数が必要です（「%2」は不可）。</translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation>%1: --%2 には値が必要です。</translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation>%1: 不明なプラン「%2」。free か paid を使ってください。</translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation>status: --json、--waybar、--prometheus のいずれか 1 つを選んでください。</translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation>history: --json は 1 回だけ指定してください。</translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation>history: 不明な行「%1」。%2 のいずれかを使ってください。</translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation>--account-id にはアカウント ID が必要です。</translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation>connect: 使えるオプションは --account-id だけです。トークンは標準入力から読みます。</translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation>accounts %1: どのアカウントですか？ID を指定してください。</translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation>--cycle-day には %1〜%2 の日付が必要です。</translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation>plan: プラン（free か paid）、--cycle-day 日、またはその両方を指定してください。</translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation>plan: --cycle-day は 1 回だけ指定してください。</translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation>plan: 不明なプラン「%1」。free か paid を使ってください。</translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation>plan: --cycle-day には %1〜%2 の日付が必要です（「%3」は不可）。</translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation>worker: Worker 名を 1 つ、または --all を指定してください。</translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation>tokens: keyring か file を選んでください。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Usage: tallyglass-cli COMMAND [OPTIONS]

Cloudflare Workers usage against your plan&apos;s limits, today and this month.

Commands:
%1
Run &apos;tallyglass-cli COMMAND --help&apos; for a command&apos;s options.
Settings live under $XDG_CONFIG_HOME/tallyglass; TALLYGLASS_RESOURCE_DIR names another
folder holding Info.json and Limits.json.
</source>
        <translation>使い方: tallyglass-cli コマンド [オプション]

Cloudflare Workers の使用量を、本日と今月についてプランの上限と比べます。

コマンド:
%1
コマンドのオプションは「tallyglass-cli コマンド --help」で表示されます。
設定は $XDG_CONFIG_HOME/tallyglass にあります。TALLYGLASS_RESOURCE_DIR で Info.json と
Limits.json のある別のフォルダーを指定できます。
</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation>不明なコマンド「%1」。一覧は「tallyglass-cli --help」で表示されます。</translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation>標準入力から Cloudflare API トークン（Account Analytics の読み取り）を読み、見える
アカウントを探して記憶します。アカウントを一覧できないトークンには、アカウント ID か
それを含むダッシュボードの URL を --account-id で指定する必要があります。Billing の読み取りは
任意です。あれば有料プランのステータスに Cloudflare の請求額も表示されます。
</translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation>多数のアカウントの使用量を Prometheus に提供</translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation>測定するアカウント（JSON）</translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation>待ち受けるアドレス（既定 127.0.0.1:10150）</translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation>設定ファイルのアカウントの使用量を Prometheus 向けに /metrics で提供し、
各アカウントを設定した間隔でバックグラウンドで更新します。スクレイプ時に
Cloudflare に問い合わせることはありません。ファイルのキーについては README の
チーム向けの節を参照してください。
</translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation>serve: --config FILE で設定ファイルを指定してください。</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation>未接続です。tallyglass-cli connect を実行してください。</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>すべての Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation>%1 日から始まる期間</translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation>accounts %1: ID「%2」の記憶済みアカウントはありません。一覧は tallyglass-cli accounts で表示されます。</translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation>history: 保存済みの測定値にその行はありません。「tallyglass-cli history --force」ですべての行を取得します。</translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation>connect: 標準入力にトークンがありません。</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation>このトークンはアカウントを一覧できません（ユーザートークンです）。--account-id でアカウント ID か、それを含むダッシュボードの URL を指定してください。</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>壊れた設定ファイルは %1 として保存されました。</translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation>接続済み:</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>プラン: %1</translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation>請求期間: 毎月 %1 日から（次の期間は %2 に開始）</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>すべての Workers</translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation>Worker: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation>Workers を一覧できませんでした: %1</translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation>過去 7 日間にリクエストのあった Worker はありません。</translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation>Cloudflare API トークンを貼り付けてください: </translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation>接続できませんでした: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation>32 文字のアカウント ID が含まれていません。</translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation>読み取り専用トークンを作成</translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation>トークンを作成…</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>ここに貼り付け</translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation>アカウントと Workers はトークンから見つけます。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation>またはこの欄にトークンを貼り付け</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Paste your Account ID, or any dashboard URL that contains it.</source>
        <translation>このトークンはアカウントを一覧できません（ユーザートークンです）。アカウント ID か、それを含むダッシュボードの URL を貼り付けてください。</translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation>16 進数 32 文字</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>アカウント ID</translation>
    </message>
    <message>
        <source>Find it</source>
        <translation>探し方</translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation>Account Analytics · Read を選んだ状態で Cloudflare を開きます。推定額と並べて Cloudflare の請求額を見るには、任意で Billing · Read を追加してください。アカウントを選び、Continue to summary → Create Token をクリックし、Copy を押してください。</translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation>ファイルに保存</translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation>この値の一部を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation>プランの範囲内</translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation>今月の推定請求額: 約 %1（Workers Paid のサブスクリプション %2 を含む）。</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 超過</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>上限に到達</translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation>Cloudflare の請求額 %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation>Cloudflare の %2 – %3 の請求額 %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation>Cloudflare の請求額は %1 です。この推定は 0 です。</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation>Cloudflare の請求額は %1 で、この推定より %2 多くなっています。</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation>Cloudflare の請求額は %1 で、この推定より %2 少なくなっています。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation>%1: 読み取れず、上限 %2</translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation>1% 未満</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation>%1: 今月の含まれる量の %2、%4 のうち %3</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation>%1: 今月の上限の %2、%4 のうち %3</translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation>%1: 本日の上限の %2、%4 のうち %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation>たった今更新</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation>
            <numerusform>%n 分前に更新</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation>
            <numerusform>%n 時間前に更新</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation>昨日更新</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation>
            <numerusform>%n 日前に更新</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 はオブジェクトではありません。</translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation>%1 にトークンが含まれています。代わりに tokenFile、tokenCredential または tokenKeyring を指定してください。</translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation>%1 はアカウントのキーではありません。</translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation>%1 がありません。アカウント ID を指定してください。</translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation>%1 は 32 文字のアカウント ID ではありません。</translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation>%1 は文字列ではありません。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 が空です。</translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation>%1 は free でも paid でもありません。</translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation>%1 は 1〜28 の日付ではありません。</translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation>%1 は米ドルの金額ではありません。</translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation>%1 には tokenFile、tokenCredential、tokenKeyring のうちちょうど 1 つが必要です。</translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation>%1 はファイルのパスではありません。</translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation>%1 は認証情報の名前ではありません。</translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation>%1 には true しか指定できません。</translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation>%1: 設定を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation>%1: 設定が 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation>JSON ではありません: %1。</translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation>設定が JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation>%1 は設定のキーではありません。</translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation>intervalSeconds が数値ではありません。</translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation>intervalSeconds がアプリの最短の更新間隔 %1 を下回っています。</translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation>accounts がアカウントのリストではありません。</translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation>accounts のアカウントが %1 を超えています。</translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation>%1 は前に挙げたアカウントと Worker の組み合わせを繰り返しています。</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation>%1。更新できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation>%1 を追加、%2</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation>トレイに割合を表示</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自動的にアップデートを確認</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>HeadlineCard</name>
    <message>
        <source>Fullest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>最大: %1</translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>最大: %1</translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用量</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation>Cloudflare から値が返されませんでした。</translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation>保存済みの測定値に %1 の日ごとの値がありません。「tallyglass-cli history --force」で取得します。</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation>Cloudflare API のアドレスが有効な Web アドレスではありません。</translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation>暗号化されていない HTTP で %1 に API トークンを送ることは拒否します。</translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation>HTTPS アドレスではない %1 に API トークンを送ることは拒否します。</translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation>%1 の取得を拒否します: HTTPS アドレスではありません。</translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation>%1 ニューロン</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>%2 あたり %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation>%1 は観測された最大サイズで測定されます。
Cloudflare は月の平均で請求するため、超過分は上限値です。</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/月</translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation>%1 時点の上限と料金（Workers Paid: 月 %2）</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メトリクス</translation>
    </message>
    <message>
        <source>Free/day</source>
        <translation>Free/日</translation>
    </message>
    <message>
        <source>Paid/month</source>
        <translation>Paid/月</translation>
    </message>
    <message>
        <source>Past included</source>
        <translation>超過分</translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation>%1: 無料枠は月単位です。</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>From Cloudflare&apos;s pricing pages:</source>
        <translation>Cloudflare の料金ページより:</translation>
    </message>
</context>
<context>
    <name>MenuBarPanel</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>MetricsBlocks</name>
    <message>
        <source>Under 1% of plan</source>
        <translation>プランの 1% 未満</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>更新できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation>Tallyglass エクスポーター</translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation>各アカウントのプランの上限に対する Cloudflare Workers の使用量。</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>メトリクス</translation>
    </message>
</context>
<context>
    <name>PaceRules</name>
    <message>
        <source>On pace for %1 by %2</source>
        <extracomment>%1 is a share of the limit (&quot;135%&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>%2 までに %1 のペース</translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>%2 までに約 %1 のペース</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation>Cloudflare アカウントを接続</translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation>読み取り専用トークンを作成して貼り付けるだけ、2 ステップです。</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>接続…</translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation>更新中…</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Cloudflare ダッシュボードを開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Tallyglass を終了</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>RefreshButton</name>
    <message>
        <source>Refreshing…</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation>Tallyglass を更新</translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>The proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation>%1:%2 のプロキシ</translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation>%1 がサインインを求めています。</translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation>%1 に接続できませんでした。</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 が接続を閉じました。</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 が失敗しました。</translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation>Cloudflare へのリクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation>Cloudflare の応答が %1 を超えています。</translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation>%1 は Cloudflare に接続できませんでした。</translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation>Cloudflare の応答が合計で %1 を超えています。</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation>「%1」は文字列ではありません。</translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation>「CFUKeychainGroup」がありません（&quot;&quot; にするとトークンを設定ファイルに保存します）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>「%1」は http または https のアドレスではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation>%1 を使えませんでした: %2</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>そのファイルはありません。</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation>有効な JSON ではありません（%2 バイト目で %1）。</translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation>JSON オブジェクトではありません。</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation>CLOUDFLARE_API_TOKEN のアカウントを一覧できませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation>
            <numerusform>CLOUDFLARE_API_TOKEN には %n 個のアカウントが見えます。CLOUDFLARE_ACCOUNT_ID を設定して 1 つ選んでください。</numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation>CLOUDFLARE_ACCOUNT_ID が 32 文字のアカウント ID ではありません。</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation>CLOUDFLARE_API_TOKEN にトークンに使えない文字が含まれています。</translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>serve: 認証情報 %1 を読み取れません: CREDENTIALS_DIRECTORY が設定されていません。</translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation>serve: --listen には HOST:PORT を指定してください（「%1」ではなく）。</translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation>serve: %1 で待ち受けできません: %2</translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation>http://%1:%2/metrics で提供中</translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation>設定ファイル %1 が壊れています: JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation>設定ファイル %1 を読み取れませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Cloudflare を接続</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>アカウントを追加</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
</context>
<context>
    <name>StatusFormat</name>
    <message>
        <source>Workers Paid</source>
        <translation>Workers Paid</translation>
    </message>
    <message>
        <source>Workers Free</source>
        <translation>Workers Free</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>更新できませんでした: %1</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メトリクス</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>本日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用量</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>すべての Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation>%1 UTC に更新（%2）</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation>%1 トークンを自分だけが読めるファイルに保存するには「tallyglass-cli tokens file」を実行するか、CLOUDFLARE_API_TOKEN でトークンを渡してください。</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation>%1 に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation>トークンをキーリングに保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>すべての Workers</translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation>Workers Free（1 日の上限）</translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation>Workers Paid（月単位、含まれる量を超えると請求）</translation>
    </message>
    <message>
        <source>the 1st</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>the 2nd</source>
        <translation>2 日</translation>
    </message>
    <message>
        <source>the 3rd</source>
        <translation>3 日</translation>
    </message>
    <message>
        <source>the 4th</source>
        <translation>4 日</translation>
    </message>
    <message>
        <source>the 5th</source>
        <translation>5 日</translation>
    </message>
    <message>
        <source>the 6th</source>
        <translation>6 日</translation>
    </message>
    <message>
        <source>the 7th</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>the 8th</source>
        <translation>8 日</translation>
    </message>
    <message>
        <source>the 9th</source>
        <translation>9 日</translation>
    </message>
    <message>
        <source>the 10th</source>
        <translation>10 日</translation>
    </message>
    <message>
        <source>the 11th</source>
        <translation>11 日</translation>
    </message>
    <message>
        <source>the 12th</source>
        <translation>12 日</translation>
    </message>
    <message>
        <source>the 13th</source>
        <translation>13 日</translation>
    </message>
    <message>
        <source>the 14th</source>
        <translation>14 日</translation>
    </message>
    <message>
        <source>the 15th</source>
        <translation>15 日</translation>
    </message>
    <message>
        <source>the 16th</source>
        <translation>16 日</translation>
    </message>
    <message>
        <source>the 17th</source>
        <translation>17 日</translation>
    </message>
    <message>
        <source>the 18th</source>
        <translation>18 日</translation>
    </message>
    <message>
        <source>the 19th</source>
        <translation>19 日</translation>
    </message>
    <message>
        <source>the 20th</source>
        <translation>20 日</translation>
    </message>
    <message>
        <source>the 21st</source>
        <translation>21 日</translation>
    </message>
    <message>
        <source>the 22nd</source>
        <translation>22 日</translation>
    </message>
    <message>
        <source>the 23rd</source>
        <translation>23 日</translation>
    </message>
    <message>
        <source>the 24th</source>
        <translation>24 日</translation>
    </message>
    <message>
        <source>the 25th</source>
        <translation>25 日</translation>
    </message>
    <message>
        <source>the 26th</source>
        <translation>26 日</translation>
    </message>
    <message>
        <source>the 27th</source>
        <translation>27 日</translation>
    </message>
    <message>
        <source>the 28th</source>
        <translation>28 日</translation>
    </message>
    <message>
        <source>Free plan limits are account-wide, so All Workers matches what Cloudflare enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.</source>
        <translation>無料プランの上限はアカウント全体にかかるため、「すべての Workers」が Cloudflare の適用内容と一致します。Worker とプランはアカウントごとに保存されます。%1 時点の上限と料金です。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation>上限の %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation>Tallyglass のアラートがオンになりました</translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation>メトリクスが上限に近づいたときや急増したときに、このような通知が届きます。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation>アップデートフィードが HTTP %1 を返しました。</translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation>Tallyglass %1 が利用可能です</translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation>現在は %1 です。クリックするとダウンロードページが開きます。</translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation>Tallyglass は最新です</translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation>バージョン %1 が最新です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation>トークンは分析データを読むことしかできません。キーリングに保存され、Cloudflare にだけ送られます。</translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation>トークンは分析データを読むことしかできません。このコンピューターに保存され、Cloudflare にだけ送られます。</translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation>代わりに、自分だけが読める設定ファイルにトークンを保存できます。あなたとしてサインインした人や、バックアップを読める人はそこで読めます。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation>ダッシュボードを開く</translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation>本日 · %1 後にリセット</translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation>今月これまで</translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation>今月 · 請求額 約 %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation>Cloudflare ダッシュボードを開けませんでした</translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation>%1 を開いた Web ブラウザーはありません。インストールされ、既定に設定されていますか？</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation>本日の使用量をプランの上限と比べて表示します。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>Cloudflare ダッシュボードを開く</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>Tallyglass を終了</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>使用量を表示</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Tallyglass へようこそ</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>準備が整いました</translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation>Workers の使用量をプランの上限と比べて、トレイとデスクトップに表示します。読み取り専用トークンで Cloudflare を接続しましょう。1 分ほどで終わります。</translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation>Tallyglass は 15 分ごとに自動で更新し、上限や請求額に驚かされる前に警告します。</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>ウィジェットを追加</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation>ウィジェットを追加…</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>ウィジェットを移動</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>ウィジェットを削除</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation>システムトレイの雲 → 接続… をクリックしてアカウントを追加してください。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>本日</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation>Tallyglass、小ウィジェット</translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation>Tallyglass、中ウィジェット</translation>
    </message>
    <message>
        <source>Tallyglass, large widget</source>
        <translation>Tallyglass、大ウィジェット</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
        <translation>Tallyglass ウィジェット</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation>トークンに制御文字か ASCII 以外の文字が含まれています。Cloudflare に表示されたとおりに貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation>キーリングからトークンを読み取れませんでした。</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation>このセッションでは、キーリング（Secret Service）に接続できません。</translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>キーリングが時間内に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation>トークンはキーリング（Secret Service）に保存されています。</translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation>トークンは %1 に保存されています（自分だけが読めます）。</translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation>tokens: このインストールではトークンを設定ファイルに保存します（Info.json の「CFUKeychainGroup」が空です）。</translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation>現在のアカウントのトークンはまだそこにありません: tallyglass-cli connect を実行してください。</translation>
    </message>
</context>
<context>
    <name>TrayLabel</name>
    <message>
        <source>Tallyglass</source>
        <translation>Tallyglass</translation>
    </message>
    <message>
        <source>Tallyglass: %1 at %2 of the plan</source>
        <translation>Tallyglass: %1 がプランの %2</translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation>設定ファイル %1 が壊れています: 設定を解読できません。</translation>
    </message>
</context>
<context>
    <name>UsageWidgetView</name>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>No limits measured</source>
        <translation>測定された上限はありません</translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation>プランの 1% 未満</translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>最大: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>Tallyglass へようこそ</translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation>トレイで確認</translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation>システムトレイの雲をクリックすると、すべてのメトリクスが表示されます。雲には最も使われているメトリクスの割合が表示されます。</translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation>デスクトップウィジェットを追加</translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation>アプリケーションから Tallyglass Widgets を起動し、右クリックメニューから追加してください。サイズは小・中・大があります。</translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation>あとで変更</translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation>パネルの設定ボタンで、個別の Worker やプランなどを選べます。</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>早期警告の通知</translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation>メトリクスが上限に近づいたとき、またはふだんよりずっと速く急増したとき。</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation>アラートには Tallyglass の実行が必要です。</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>Cloudflare を接続</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation>%1 を変更できませんでした: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>フォルダーを作成できません</translation>
    </message>
</context>
</TS>
