<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation>Tallyglass 是自由开源软件</translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation>如果它帮你避免了意外账单，欢迎赞助它的开发。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>赞助</translation>
    </message>
</context>
<context>
    <name>AccountMenu</name>
    <message>
        <source>Switch account</source>
        <translation>切换账户</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>添加账户…</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>账户：%1</translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation>自启动以来尚未刷新。</translation>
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
        <translation>已连接</translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation>添加账户…</translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation>忘记此账户及其令牌</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Worker</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation>账单周期开始于</translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation>与你的 Cloudflare 发票一致</translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation>%1：无法读取令牌：%2</translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation>%1：令牌不在普通文件中。</translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation>%1：令牌文件可被他人读取；请使其仅限所属用户访问（chmod 600）。</translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation>%1：该文件不包含令牌。</translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>无法读取凭据 %1：未设置 CREDENTIALS_DIRECTORY。</translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation>账户 %1 没有已存储的令牌；请用 tallyglass-cli connect 连接它。</translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>账户 ID</translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation>近期无流量的 Worker</translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation>其他 Worker 名称</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>打开 Cloudflare 仪表板</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation>本月包含用量</translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation>本月免费额度</translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation>今日限额</translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation>%1 已超过%2</translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation>%1 已达到%2</translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation>%1 已达%3的 %2</translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation> 超出部分 Cloudflare 按 %1 计费。</translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation> 超出后，Cloudflare 按 %1 计费。</translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation> 在 00:00 UTC 重置之前（%1 后），Cloudflare 将拒绝更多请求。</translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation> 限额在 00:00 UTC 重置，%1 后。</translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation>包含的 %1</translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation> 按此速度，你将在 %2 后达到%1。</translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation> 按此速度，每小时约 %1。</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 / %2。</translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation>预计费用已超过 %1</translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation>据 Tallyglass 估算，本月用量超出套餐包含用量约 %1。</translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation>费用预计将超过 %1</translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation>按此速度，费用将在 %2 左右超过你的 %1 预算。</translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation>每千次 %1</translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation>每百万次 %1</translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation>每小时约 %1，是过去一天速度的 %2 倍。</translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation>每小时约 %1，过去一天为零。</translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation>%1 异常激增</translation>
    </message>
    <message>
        <source>%1 per hour</source>
        <translation>每小时 %1</translation>
    </message>
</context>
<context>
    <name>AlertsSection</name>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.</source>
        <translation>Tallyglass 运行时每 15 分钟检查一次，因此请保持“登录时启动”开启。点击通知可打开 Cloudflare 仪表板。</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>预警通知</translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation>提醒阈值</translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation>预计费用超过此金额时提醒</translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation>异常激增</translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation>某项指标在半小时内以平时 10 倍的速度运行，例如失控的 Durable Object 闹钟循环。</translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation>没有通知服务响应，因此 Tallyglass 无法显示通知。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation>发送测试通知</translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation>Cloudflare 的回复不是有效的 JSON。</translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation>Cloudflare 返回了 HTTP %1 和 %2，而不是 JSON。</translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation>GraphQL 错误</translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation>%1 的响应异常</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation>Cloudflare 的回复中没有账户列表。</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation>Cloudflare 的回复中没有 ID 有效的账户。</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation>Cloudflare 的账单回复格式未知。</translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation>Cloudflare 的账单回复是一个错误。</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation>Worker 请求</translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation>Worker CPU 毫秒</translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation>Worker 错误</translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation>DO 请求</translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation>DO 时长 GB 秒</translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation>DO 读取行数</translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation>DO 写入行数</translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation>DO 存储</translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation>KV 读取</translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation>KV 写入</translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation>KV 删除</translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation>KV 列出</translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation>KV 存储</translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation>D1 读取行数</translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation>D1 写入行数</translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation>D1 存储</translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation>Workers AI 神经元</translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation>R2 存储</translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation>R2 A 类操作</translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation>R2 B 类操作</translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation>Queues 操作</translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation>Vectorize 查询维度</translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation>Vectorize 存储维度</translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation>Workflows 步骤</translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation>Workflows 存储</translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation>Browser Run 小时数</translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation>Containers 出站流量</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation>对 Cloudflare 的请求已取消。</translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation>
            <numerusform>已达到 Cloudflare 的速率限制；将在 %n 分钟后重试。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation>Cloudflare 返回了 HTTP %1。</translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation>请在 Tallyglass 中连接你的 Cloudflare 账户。</translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation>账户 ID 应为 32 个十六进制字符。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation>始终询问 Cloudflare</translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation>显示比此值更新的已存读数（默认 840）</translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation>仅在本次运行中按此套餐评估</translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation>仅在本次运行中测量此 Worker</translation>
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
        <translation>环境中设置的 CLOUDFLARE_API_TOKEN 和 CLOUDFLARE_ACCOUNT_ID 会在本次运行中
代替已连接的账户使用；它们从不会被保存。

退出状态：
  0   正常
  1   刷新失败（网络、Cloudflare 的回复、密钥环、配置）
  2   未连接
  64  用法错误
</translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation>以一个 JSON 文档输出刷新结果</translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation>供状态栏自定义模块使用的一行 JSON</translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation>Prometheus 文本格式，供 node_exporter 的 textfile collector 使用</translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation>显示用量（--json、--waybar、--prometheus；--force 重新获取）</translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation>显示当前账户今日和本月相对于其套餐的用量，
以及到账单周期结束时账单或最满指标的走向。
比 --min-age 秒（默认 840）更新的已存读数会直接显示，不询问
Cloudflare；--force 始终询问。
</translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation>以一个 JSON 文档输出每日数据</translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation>一项指标的每日数值</translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation>显示一项指标在每个 UTC 日的数值，从账单周期开始（或已存读数的第一天）
到今天，并附带迷你走势图。在免费套餐中还会显示每天占每日限额的比例。
ROW 是下列 ID 之一；省略时为最接近限额的指标。读数的获取方式与 status 相同。
</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation>设置套餐和账单周期的开始日</translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation>账单周期开始的日期，1 到 28</translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation>设置评估用量所依据的 Workers 套餐、账户账单周期开始的日期（即 Workers Paid
订阅开始的那天；默认 1），或两者。本月读数和速度按该周期计算。
不指定 free 或 paid 时套餐保持不变。
</translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation>用从标准输入读取的 API 令牌连接账户</translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation>账户 ID，或包含它的仪表板 URL</translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation>列出、切换或移除已记住的账户</translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation>列出已记住的账户（当前账户标有 *），将另一个设为当前账户，
或忘记某个账户及其令牌。
</translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation>只测量一个 Worker，或 --all</translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation>重新测量所有 Workers</translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation>只为一个 Worker 测量 Worker 指标，或重新为所有 Workers 测量。
</translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation>列出过去七天的 Workers</translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation>列出当前账户过去七天的 Workers，最繁忙的在前。
CLOUDFLARE_API_TOKEN 和 CLOUDFLARE_ACCOUNT_ID 的作用与 status 相同。
</translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation>显示限额和价格</translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation>显示评估用量所依据的限额和价格。
</translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation>将 API 令牌保存在密钥环或仅你可读的文件中</translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation>显示 API 令牌的保存位置，或进行选择：桌面密钥环（Secret Service，默认），
或设置文件夹中仅你可读的文件，适用于没有密钥环的机器。
令牌不会被移动；更改后请重新连接。
</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>用法：%1 %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation>%1：意外的参数“%2”。请参阅“tallyglass-cli %1 --help”。</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 需要一个值。</translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation>--min-age 需要秒数。</translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation>%1：--force 或 --min-age 只能给出一次。</translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation>%1：--min-age 需要 0 或更大的秒数，而不是“%2”。</translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation>%1：--%2 需要一个值。</translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation>%1：未知套餐“%2”；请使用 free 或 paid。</translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation>status：请在 --json、--waybar 和 --prometheus 中选择一个。</translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation>history：--json 只能给出一次。</translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation>history：未知行“%1”；请使用 %2 之一。</translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation>--account-id 需要账户 ID。</translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation>connect：唯一的选项是 --account-id；令牌从标准输入读取。</translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation>accounts %1：哪个账户？请给出它的 ID。</translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation>--cycle-day 需要 %1 到 %2 之间的日期。</translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation>plan：请给出一个套餐（free 或 paid），或 --cycle-day 日期，或两者。</translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation>plan：--cycle-day 只能给出一次。</translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation>plan：未知套餐“%1”；请使用 free 或 paid。</translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation>plan：--cycle-day 需要 %1 到 %2 之间的日期，而不是“%3”。</translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation>worker：请给出一个 Worker 名称，或 --all。</translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation>tokens：请选择 keyring 或 file。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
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
        <translation>用法：tallyglass-cli 命令 [选项]

Cloudflare Workers 今日和本月相对于套餐限额的用量。

命令：
%1
运行“tallyglass-cli 命令 --help”查看某个命令的选项。
设置位于 $XDG_CONFIG_HOME/tallyglass；TALLYGLASS_RESOURCE_DIR 可指定另一个
包含 Info.json 和 Limits.json 的文件夹。
</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation>未知命令“%1”。运行“tallyglass-cli --help”查看列表。</translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation>从标准输入读取 Cloudflare API 令牌（Account Analytics，读取），找到它能看到的
账户并记住它们。无法列出账户的令牌需要用 --account-id 提供账户 ID，
或任何包含它的仪表板 URL。Billing 读取权限可选：有了它，付费套餐的状态
也会显示 Cloudflare 已计费的金额。
</translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation>向 Prometheus 提供多个账户的用量</translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation>要测量的账户（JSON）</translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation>监听地址（默认 127.0.0.1:10150）</translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation>在 /metrics 上为 Prometheus 提供配置中各账户的用量，
并按配置的间隔在后台刷新每个账户。抓取从不询问 Cloudflare。
文件的键请参阅 README 中面向团队的章节。
</translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation>serve：请用 --config FILE 指定配置。</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation>未连接。请运行 tallyglass-cli connect。</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>所有 Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation>周期从 %1 日开始</translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation>accounts %1：没有已记住的账户 ID 为“%2”。运行 tallyglass-cli accounts 查看列表。</translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation>history：已存读数中没有该行；“tallyglass-cli history --force”会获取所有行。</translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation>connect：标准输入中没有令牌。</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation>此令牌无法列出其账户（它是用户令牌）。请用 --account-id 提供你的账户 ID，或任何包含它的仪表板 URL。</translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation>损坏的设置文件已保存为 %1。</translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation>已连接：</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>套餐：%1</translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation>账单周期：每月 %1 日开始（下一个周期开始于 %2）</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>所有 Workers</translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation>Worker：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation>无法列出 Workers：%1</translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation>过去七天没有 Worker 收到请求。</translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation>粘贴你的 Cloudflare API 令牌：</translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation>无法连接：%1</translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation>其中不包含 32 个字符的账户 ID。</translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation>创建只读令牌</translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation>创建令牌…</translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation>粘贴到这里</translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation>账户和你的 Workers 会根据令牌找到。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation>或将令牌粘贴到此字段</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>令牌</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Paste your Account ID, or any dashboard URL that contains it.</source>
        <translation>此令牌无法列出其账户（它是用户令牌）。请粘贴你的账户 ID，或任何包含它的仪表板 URL。</translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation>32 个十六进制字符</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>账户 ID</translation>
    </message>
    <message>
        <source>Find it</source>
        <translation>如何查找</translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation>打开已选中 Account Analytics · Read 的 Cloudflare 页面。可选添加 Billing · Read，以便在估算旁查看 Cloudflare 已计费的金额。选择你的账户，点击 Continue to summary → Create Token，然后点击 Copy。</translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation>保存在文件中</translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation>此数值的一部分无法读取：%1</translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation>在套餐范围内</translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation>本月预计账单：约 %1，含 %2 的 Workers Paid 订阅费。</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>超出 %1</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>已达限额</translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation>Cloudflare 已计费 %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation>Cloudflare %2 – %3 已计费 %1</translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation>Cloudflare 已计费 %1；此估算为 0。</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation>Cloudflare 已计费 %1，比此估算高 %2。</translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation>Cloudflare 已计费 %1，比此估算低 %2。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation>%1：未读取，限额 %2</translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation>不到 1%</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation>%1：本月包含用量的 %2，%3 / %4</translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation>%1：本月限额的 %2，%3 / %4</translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation>%1：今日限额的 %2，%3 / %4</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation>刚刚更新</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation>
            <numerusform>%n 分钟前更新</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation>
            <numerusform>%n 小时前更新</numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation>昨天更新</translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation>
            <numerusform>%n 天前更新</numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation>%1 不是对象。</translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation>%1 包含令牌；请改为指定 tokenFile、tokenCredential 或 tokenKeyring。</translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation>%1 不是账户的键。</translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation>缺少 %1：请提供账户 ID。</translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation>%1 不是 32 个字符的账户 ID。</translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation>%1 不是字符串。</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 为空。</translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation>%1 既不是 free 也不是 paid。</translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation>%1 不是 1 到 28 之间的日期。</translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation>%1 不是美元金额。</translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation>%1 需要 tokenFile、tokenCredential 和 tokenKeyring 中恰好一个。</translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation>%1 不是文件路径。</translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation>%1 不是凭据名称。</translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation>%1 只能为 true。</translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation>%1：无法读取配置：%2</translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation>%1：配置大于 1 MiB。</translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation>不是 JSON：%1。</translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation>配置不是 JSON 对象。</translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation>%1 不是配置的键。</translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation>intervalSeconds 不是数字。</translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation>intervalSeconds 低于 %1，即应用的最短刷新间隔。</translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation>accounts 不是账户列表。</translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation>accounts 列出的账户超过 %1 个。</translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation>%1 重复了前面已列出的账户和 Worker。</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation>%1。无法刷新：%2</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation>添加 %1，%2</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation>在托盘中显示百分比</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>HeadlineCard</name>
    <message>
        <source>Fullest</source>
        <translation>最满</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>最满：%1</translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation>最满</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>最满：%1</translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation>Cloudflare 未给出数值。</translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation>已存读数中没有 %1 的每日数值；“tallyglass-cli history --force”会获取它们。</translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation>Cloudflare API 地址不是有效的网址。</translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation>拒绝通过未加密的 HTTP 向 %1 发送 API 令牌。</translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation>拒绝向 %1 发送 API 令牌，它不是 HTTPS 地址。</translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation>拒绝获取 %1：不是 HTTPS 地址。</translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation>%1 神经元</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation>每 %2 %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation>%1 按观测到的最大值测量；
Cloudflare 按月平均值计费，因此其超额是上限估计。</translation>
    </message>
    <message>
        <source>/mo</source>
        <translation>/月</translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation>截至 %1 的限额和价格（Workers Paid：每月 %2）</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>指标</translation>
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
        <translation>超出包含量</translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation>%1：免费额度按月计算。</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>From Cloudflare&apos;s pricing pages:</source>
        <translation>摘自 Cloudflare 的价格页面：</translation>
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
        <translation>不到套餐的 1%</translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation>无法刷新：%1</translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation>Tallyglass 导出器</translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation>Cloudflare Workers 用量与各账户套餐限额的对比。</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>指标</translation>
    </message>
</context>
<context>
    <name>PaceRules</name>
    <message>
        <source>On pace for %1 by %2</source>
        <extracomment>%1 is a share of the limit (&quot;135%&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>预计到 %2 达 %1</translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation>预计到 %2 约 %1</translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation>连接你的 Cloudflare 账户</translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation>创建只读令牌并粘贴：只需两步。</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>连接…</translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation>正在刷新…</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>打开 Cloudflare 仪表板</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>退出 Tallyglass</translation>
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
        <translation>正在刷新…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>立即刷新</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation>刷新 Tallyglass</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>The proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation>位于 %1:%2 的代理</translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation>%1 要求登录。</translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation>无法访问 %1。</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 关闭了连接。</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 失败。</translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation>对 Cloudflare 的请求超时。</translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation>Cloudflare 的回复大于 %1。</translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation>%1 无法访问 Cloudflare。</translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation>Cloudflare 的回复总计超过 %1。</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation>“%1”不是字符串。</translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation>缺少“CFUKeychainGroup”（设为 &quot;&quot; 会将令牌保存在设置文件中）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation>“%1”不是 http 或 https 地址。</translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation>无法使用 %1：%2</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>没有此文件。</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation>不是有效的 JSON（第 %2 字节处 %1）。</translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation>不是 JSON 对象。</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation>无法列出 CLOUDFLARE_API_TOKEN 的账户：%1</translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation>
            <numerusform>CLOUDFLARE_API_TOKEN 可以看到 %n 个账户；请设置 CLOUDFLARE_ACCOUNT_ID 选择一个。</numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation>CLOUDFLARE_ACCOUNT_ID 不是 32 个字符的账户 ID。</translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation>CLOUDFLARE_API_TOKEN 含有令牌不可能有的字符。</translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation>serve：无法读取凭据 %1：未设置 CREDENTIALS_DIRECTORY。</translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation>serve：--listen 需要 HOST:PORT，而不是“%1”。</translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation>serve：无法在 %1 上监听：%2</translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation>正在 http://%1:%2/metrics 上提供服务</translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation>设置文件 %1 已损坏：它不是 JSON 对象。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation>无法读取设置文件 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>连接 Cloudflare</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>添加账户</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>无法刷新：%1</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限额</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation>所有 Workers</translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation>Worker %1</translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation>更新于 %1 UTC（%2）</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation>%1 运行“tallyglass-cli tokens file”可将令牌保存在仅你可读的文件中，或通过 CLOUDFLARE_API_TOKEN 传入令牌。</translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation>无法将令牌保存到密钥环：%1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation>所有 Workers</translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation>Workers Free（每日限额）</translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation>Workers Paid（按月，超出包含量计费）</translation>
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
        <translation>免费套餐的限额作用于整个账户，因此“所有 Workers”与 Cloudflare 的执行方式一致。每个账户各自保存 Worker 和套餐。截至 %1 的限额和价格。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation>限额的 %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation>Tallyglass 提醒已开启</translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation>当某项指标接近限额或突然激增时，你会收到这样的通知。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation>更新源返回了 HTTP %1。</translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation>Tallyglass %1 已发布</translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation>你的版本是 %1。点击打开下载页面。</translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation>Tallyglass 已是最新</translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation>版本 %1 是最新版本。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>无法检查更新</translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation>此令牌只能读取分析数据。它保存在你的密钥环中，只会发送给 Cloudflare。</translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation>此令牌只能读取分析数据。它保存在这台电脑上，只会发送给 Cloudflare。</translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation>你也可以改为将令牌保存在仅你可读的设置文件中。任何以你的身份登录或读取你备份的人都能在那里读取它。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation>打开仪表板</translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation>今日 · %1 后重置</translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation>本月至今</translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation>本月 · 账单约 %1</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation>无法打开 Cloudflare 仪表板</translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation>没有网页浏览器打开 %1。是否已安装并设为默认浏览器？</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation>今日用量相对于套餐限额的情况。</translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation>打开 Cloudflare 仪表板</translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation>退出 Tallyglass</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>显示用量</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>欢迎使用 Tallyglass</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation>在托盘和桌面上显示你的 Workers 用量与套餐限额的对比。用只读令牌连接 Cloudflare：大约只需一分钟。</translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation>Tallyglass 每 15 分钟自动刷新一次，并在限额或账单让你措手不及之前提醒你。</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>添加小组件</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation>添加小组件…</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>移动小组件</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>移除小组件</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation>点击系统托盘中的云 → 连接… 以添加你的账户。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation>Tallyglass，小型小组件</translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation>Tallyglass，中型小组件</translation>
    </message>
    <message>
        <source>Tallyglass, large widget</source>
        <translation>Tallyglass，大型小组件</translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
        <translation>Tallyglass 小组件</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation>令牌含有控制字符或非 ASCII 文本；请按 Cloudflare 显示的原样粘贴令牌。</translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation>无法从密钥环读取令牌。</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation>此会话中无法访问密钥环（Secret Service）。</translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation>密钥环未及时响应</translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation>令牌保存在密钥环（Secret Service）中。</translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation>令牌保存在 %1 中，仅你可读。</translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation>tokens：此安装将令牌保存在设置文件中（其 Info.json 的“CFUKeychainGroup”为空）。</translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation>当前账户在那里还没有令牌：请运行 tallyglass-cli connect。</translation>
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
        <translation>Tallyglass：%1 达到套餐的 %2</translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation>设置文件 %1 已损坏：其设置无法解码。</translation>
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
        <translation>未测量任何限额</translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation>不到套餐的 1%</translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation>最满：%1</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation>欢迎使用 Tallyglass</translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation>在托盘中找到它</translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation>点击系统托盘中的云即可查看每项指标。它会显示最满指标的百分比。</translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation>添加桌面小组件</translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation>从应用程序中启动 Tallyglass Widgets，然后通过右键菜单添加一个。有小、中、大三种尺寸。</translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation>以后再更改</translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation>面板的设置按钮可选择单个 Worker、你的套餐等。</translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation>预警通知</translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation>当某项指标接近限额，或突然比平时快得多时。</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation>提醒需要 Tallyglass 保持运行。</translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation>连接 Cloudflare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation>无法更改 %1：%2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>无法创建该文件夹</translation>
    </message>
</context>
</TS>
