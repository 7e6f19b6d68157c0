-- wrk: rated games as the game saves them, one account per connection (Bench1, Bench2, ...):
-- the announcement with its deposit, then the settlement of a game scored 0, in turn. Run
-- with as many connections as threads so that each account's saves stay in order.
local counter = 0
function setup(thread)
  counter = counter + 1
  thread:set("id", counter + (tonumber(os.getenv("BENCH_FIRST") or "1") - 1))
end

function init(args)
  kon, rating, sessions, konl, deposit = 0, 0.0, 0, 0, true
  failures = 0
end

local function body()
  local k, r = kon, rating
  local a = k * (r - k / 20)
  local send_kon, send_rating, send_ses, send_konl = k, r, sessions, konl
  if deposit then
    send_kon = k + 4
    send_rating = (a - 20) / send_kon + send_kon / 20
    send_konl = 0
  else
    send_rating = (a + 20) / k + k / 20
    send_konl = konl + 4
    if send_konl >= 20 then send_konl = 0; send_ses = sessions + 1 end
  end
  pending = {send_kon, send_rating, send_ses, send_konl}
  -- The game sends a rating below 0.00001 in magnitude as "0".
  local shown = string.format("%.15g", send_rating)
  if math.abs(send_rating) < 0.00001 then shown = "0" end
  return string.format("nick=Bench%d&pw=secret1&crddorv4kon=%d&crddorv4best=0&crddorv4rating=%s"
    .. "&crddorv4ses=%d&crddorv4konl=%d&crddorv4score=0&crddorv4R1=0&crddorv4R2=%%23",
    id, send_kon, shown, send_ses, send_konl)
end

function request()
  return wrk.format("POST", nil, {["User-Agent"] = "VodurIziRezav",
    ["Content-Type"] = "application/x-www-form-urlencoded"}, body())
end

function response(status, headers, text)
  if status == 200 and text == "ok\n" then
    kon, rating = pending[1], pending[2]
    if not deposit then sessions, konl = pending[3], pending[4] end
    deposit = not deposit
  else
    failures = failures + 1
  end
end
