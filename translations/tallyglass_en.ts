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
    <name>ClientError</name>
    <message>
        <source>Cloudflare&apos;s rate limit was reached; trying again in %1 min.</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>ConnectSection</name>
    <message>
        <source>Create a read-only token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Cloudflare with Account Analytics · Read selected. Pick your account, click Continue to summary → Create Token, then Copy.</source>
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
    <name>HeadlineCard</name>
    <message>
        <source>Fullest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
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
    <message>
        <source>Updated now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1 min. ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1 hr. ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated %1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tallyglass::SettingsController</name>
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
</context>
<context>
    <name>Tallyglass::WidgetWindow</name>
    <message>
        <source>Tallyglass widget</source>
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
</TS>
