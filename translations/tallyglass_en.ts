<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutRow</name>
    <message>
        <source>Tallyglass is free and open source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it saves you a surprise bill, you can sponsor its development.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountMenu</name>
    <message>
        <source>Switch account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountPoller</name>
    <message>
        <source>Not refreshed since the start yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Cloudflare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget this account and its token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing cycle starts on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As on your Cloudflare invoice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountToken</name>
    <message>
        <source>%1: cannot read the token: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the token is not in a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the token file may be read by others; make it its user&apos;s alone (chmod 600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file does not hold a token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No token is stored for the account %1; connect it with tallyglass-cli connect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Worker without recent traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Worker name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertNotes</name>
    <message>
        <source>this month&apos;s included amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this month&apos;s free allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today&apos;s limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reached %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cloudflare bills %1 past it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Past it, Cloudflare bills %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cloudflare refuses more until the 00:00 UTC reset, in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The limit resets at 00:00 UTC, in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the included %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> At this pace you&apos;ll reach %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> At this pace that&apos;s about %1 an hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated charges passed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 past your plan&apos;s included usage this month, by Tallyglass&apos;s estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per thousand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per million</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 an hour, %2× its rate over the last day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 an hour, up from none over the last day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusual spike in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charges on pace to pass %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At this pace, charges pass your %1 budget around %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per hour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertsSection</name>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked every 15 minutes while Tallyglass is running, so keep Launch at login on. Click a notification to open the Cloudflare dashboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn when estimated charges pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusual spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A metric running at 10× its usual rate for half an hour, like a runaway Durable Object alarm loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notification service answers, so Tallyglass can&apos;t show notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Test Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerReader</name>
    <message>
        <source>Cloudflare&apos;s answer was not valid JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare answered HTTP %1 with %2 instead of JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphQL error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected response for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer held no account list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare&apos;s answer listed no account with a valid ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was not in a known shape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare&apos;s billing answer was an error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Worker requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker CPU ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO duration GB-s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO rows read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO rows written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KV reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KV writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KV deletes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KV lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KV storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 rows read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 rows written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workers AI neurons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R2 storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R2 Class A ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R2 Class B ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queues operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector dims queried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector dims stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflows steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflows storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Run hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Containers egress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Cloudflare answered HTTP %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your Cloudflare account in Tallyglass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account ID should be 32 hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request to Cloudflare was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cloudflare&apos;s rate limit was reached; trying again in %n min.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always ask Cloudflare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show a stored reading younger than this (default 840)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>judge against this plan, for this run only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measure this Worker, for this run only</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the refresh result as one JSON document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one line of JSON for a status bar&apos;s custom module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prometheus text format, for node_exporter&apos;s textfile collector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show usage (--json, --waybar, --prometheus; --force to refetch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows today&apos;s and this month&apos;s usage of the current account against its plan,
and where the bill or the fullest metric is headed by the billing cycle&apos;s end.
A stored reading younger than --min-age seconds (default 840) is shown without asking
Cloudflare; --force always asks.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the days as one JSON document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one metric&apos;s figure for each day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows one metric&apos;s figure for each UTC day, from the billing cycle&apos;s start (or the
first day the stored readings hold) to today, and a sparkline of them. On the free
plan each day&apos;s share of the daily limit is shown too. ROW is one of the ids below;
without it, the metric closest to its limit. The reading is taken as status takes it.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the plan and the billing cycle&apos;s start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day of the month the billing cycle starts on, 1 to 28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the Workers plan usage is judged against, the day of the month the account&apos;s
billing cycle starts on (the day its Workers Paid subscription began; default 1),
or both. The month&apos;s readings and the pace run over that cycle. Without free or
paid the plan stays as it is.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect an account with an API token read from standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Account ID, or a dashboard URL that contains it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list, switch or remove remembered accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the remembered accounts (the current one marked with *), makes another one current,
or forgets one and its token.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measure one Worker, or --all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measure all Workers again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures the Worker metrics for one Worker only, or for all Workers again.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the Workers of the last seven days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the current account&apos;s Workers of the last seven days, busiest first.
CLOUDFLARE_API_TOKEN and CLOUDFLARE_ACCOUNT_ID work as for status.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the limits and prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the limits and prices usage is judged by.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep API tokens in the keyring or in a file only you can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says where API tokens are kept, or chooses: the desktop&apos;s keyring (Secret Service, the
default), or a file in the settings folder that only you can read, for machines
without a keyring. No token moves; connect again after a change.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;. See &apos;tallyglass-cli %1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--min-age needs a number of seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: give --force or --min-age once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: --min-age needs a number of seconds, 0 or more, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: --%2 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown plan &apos;%2&apos;; use free or paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status: choose one of --json, --waybar and --prometheus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history: give --json once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history: unknown row &apos;%1&apos;; use one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--account-id needs the Account ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect: the only option is --account-id; the token is read from standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts %1: which account? Give its ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cycle-day needs a day of the month from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan: give one plan, free or paid, or --cycle-day DAY, or both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan: give --cycle-day once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan: unknown plan &apos;%1&apos;; use free or paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan: --cycle-day needs a day of the month from %1 to %2, not &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worker: give one Worker name, or --all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tokens: choose keyring or file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Run &apos;tallyglass-cli --help&apos; for the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a Cloudflare API token (Account Analytics, read) from standard input, finds the
accounts it can see and remembers them. A token that cannot list its accounts needs
--account-id with the Account ID, or any dashboard URL that contains it. Billing, read
is optional: with it, the paid plan&apos;s status shows what Cloudflare has billed too.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve many accounts&apos; usage to Prometheus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the accounts to measure (JSON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where to listen (default 127.0.0.1:10150)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serves the usage of the configuration&apos;s accounts at /metrics for Prometheus,
refreshing each in the background at the configured interval. A scrape never
queries Cloudflare. See the README&apos;s section for teams for the file&apos;s keys.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve: give the configuration with --config FILE.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Not connected. Run tallyglass-cli connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycle from day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts %1: no remembered account has the ID &apos;%2&apos;. Run tallyglass-cli accounts for the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history: the stored reading has no such row; &apos;tallyglass-cli history --force&apos; fetches every row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect: no token on standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Pass --account-id with your Account ID, or any dashboard URL that contains it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged settings file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing cycle: from day %1 of each month (the next one starts %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t list the Workers: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Worker had requests in the last seven days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste your Cloudflare API token: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectFlow</name>
    <message>
        <source>Couldn&apos;t connect: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That doesn&apos;t contain a 32-character account ID.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Token…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account and your Workers are found from the token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or paste the token into this field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This token can&apos;t list its accounts (it&apos;s a user token). Paste your Account ID, or any dashboard URL that contains it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 hex characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Optionally add Billing · Read, to see what Cloudflare has billed beside the estimate. Pick your account, click Continue to summary → Create Token, then Copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep It in a File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayRules</name>
    <message>
        <source>Part of this figure could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated bill this month: about %1, including the %2 Workers Paid subscription.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare billed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare billed %1 for %2 – %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare billed %1; this estimate is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 above this estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare billed %1, %2 below this estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not read, limit %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under 1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s included amount, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of this month&apos;s limit, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of today&apos;s limit, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Updated %n min. ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n hr. ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Updated %n days ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExporterConfig</name>
    <message>
        <source>%1 is not an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a key of an account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing: give the account ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a 32-character account ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not free or paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a day of the month from 1 to 28.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an amount of US dollars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file&apos;s path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a credential&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can only be true.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot read the configuration: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the configuration is larger than 1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not JSON: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the configuration is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a key of the configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intervalSeconds is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intervalSeconds is below %1, the app&apos;s shortest refresh interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts is not a list of accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accounts lists more than %1 accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 repeats an account and Worker listed before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>%1. Couldn&apos;t refresh: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Add %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show percentage in the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlineCard</name>
    <message>
        <source>Fullest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hero</name>
    <message>
        <source>Fullest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryFormat</name>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare gave no figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored reading has no daily figures for %1; &apos;tallyglass-cli history --force&apos; fetches them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpTransport</name>
    <message>
        <source>The Cloudflare API address is not a valid web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusing to send the API token over plain HTTP to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusing to send the API token to %1, which is not an HTTPS address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusing to fetch %1: not an HTTPS address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitsCommand</name>
    <message>
        <source>%1 neurons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are measured as the largest size seen;
Cloudflare bills the average over the month, so their overage is an upper bound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits and prices as of %1 (Workers Paid: %2 a month)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid/month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the free allowance is per month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Cloudflare&apos;s pricing pages:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarPanel</name>
    <message>
        <source>Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsBlocks</name>
    <message>
        <source>Under 1% of plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsServer</name>
    <message>
        <source>Tallyglass exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudflare Workers usage against each account&apos;s plan limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaceRules</name>
    <message>
        <source>On pace for %1 by %2</source>
        <extracomment>%1 is a share of the limit (&quot;135%&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On pace for about %1 by %2</source>
        <extracomment>%1 is a whole US-dollar amount (&quot;$14&quot;), %2 the day the billing cycle ends (&quot;Jan 3&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelContent</name>
    <message>
        <source>Connect your Cloudflare account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a read-only token and paste it: two steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderView</name>
    <message>
        <source>Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefreshButton</name>
    <message>
        <source>Refreshing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefreshUsageIntent</name>
    <message>
        <source>Refresh Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplyReader</name>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy at %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asks for a sign-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request to Cloudflare timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from Cloudflare is larger than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not reach Cloudflare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers from Cloudflare are larger than %1 in all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&quot;%1&quot; is not a string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;CFUKeychainGroup&quot; is missing (&quot;&quot; keeps tokens in the settings file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http or https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t use %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Couldn&apos;t list the accounts of CLOUDFLARE_API_TOKEN: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>CLOUDFLARE_API_TOKEN sees %n accounts; set CLOUDFLARE_ACCOUNT_ID to choose one.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>CLOUDFLARE_ACCOUNT_ID is not a 32-character account ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOUDFLARE_API_TOKEN holds characters a token cannot have.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServeCommand</name>
    <message>
        <source>serve: the credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve: --listen needs HOST:PORT, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve: cannot listen on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving http://%1:%2/metrics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSuite</name>
    <message>
        <source>The settings file %1 is damaged: it is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read the settings file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusFormat</name>
    <message>
        <source>Workers Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workers Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all Workers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worker %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1 UTC (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>%1 Run &apos;tallyglass-cli tokens file&apos; to keep tokens in a file only you can read, or pass the token in CLOUDFLARE_API_TOKEN.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Couldn&apos;t write %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the token in the keyring: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::AccountController</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Workers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workers Free (daily limits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workers Paid (monthly, billed past included)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free plan limits are account-wide, so All Workers matches what Cloudflare enforces. Each account keeps its own Worker and plan. Limits and prices as of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 8th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 16th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 17th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 18th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 19th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 20th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 21st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 22nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 23rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 24th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 25th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 26th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 27th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 28th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::AlertsController</name>
    <message>
        <source>%1 of a limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass alerts are on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ll get a notification like this when a metric nears its limit or suddenly spikes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::AppUpdater</name>
    <message>
        <source>The update feed answered HTTP %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1. Click to open its download page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is the newest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::ConnectController</name>
    <message>
        <source>The token can only read analytics. It&apos;s kept in your keyring and sent only to Cloudflare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The token can only read analytics. It stays on this computer and is sent only to Cloudflare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can keep the token in a settings file only you can read instead. Anyone who signs in as you, or reads your backups, can read it there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::FreedesktopNotifier</name>
    <message>
        <source>Open dashboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::PanelRules</name>
    <message>
        <source>Today · resets in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month · about %1 bill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassApp</name>
    <message>
        <source>Couldn&apos;t open the Cloudflare dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser opened %1. Is one installed and set as the default?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::TallyglassWidget</name>
    <message>
        <source>Today&apos;s usage against your plan&apos;s limits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::TrayIcon</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Cloudflare dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::WelcomeController</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Workers usage against your plan&apos;s limits, in the tray and on your desktop. Connect Cloudflare with a read-only token: it takes about a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass refreshes every 15 minutes on its own, and warns you before a limit or a bill catches you out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetHost</name>
    <message>
        <source>Add Widget…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetRules</name>
    <message>
        <source>Click the cloud in the system tray → Connect… to add your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass, small widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass, medium widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass, large widget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenCheck</name>
    <message>
        <source>The token holds control characters or non-ASCII text; paste the token exactly as Cloudflare shows it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenPlace</name>
    <message>
        <source>Couldn&apos;t read the token from the keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyring (Secret Service) can be reached in this session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenStore</name>
    <message>
        <source>The keyring did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokensCommand</name>
    <message>
        <source>Tokens are kept in the keyring (Secret Service).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokens are kept in %1, readable by you only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tokens: this installation keeps tokens in the settings file (its Info.json has an empty &quot;CFUKeychainGroup&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current account has no token there yet: run tallyglass-cli connect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayLabel</name>
    <message>
        <source>Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallyglass: %1 at %2 of the plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsageSettings</name>
    <message>
        <source>The settings file %1 is damaged: its settings do not decode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsageWidgetView</name>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limits measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 1% of plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullest: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tallyglass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeDoneStep</name>
    <message>
        <source>Find it in the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the cloud in the system tray to see every metric. It shows the fullest one&apos;s percentage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the desktop widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tallyglass Widgets from your applications, then add one from its right-click menu. Small, medium and large sizes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change things later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The panel&apos;s settings button picks a single Worker, your plan, and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early-warning notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a metric nears its limit, or suddenly runs far faster than usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts need Tallyglass running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeView</name>
    <message>
        <source>Connect Cloudflare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>Couldn&apos;t change %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
