-- wrk: a mix of the game's requests for the soak run (one connection per thread): record posts (each one counted when
-- the service confirms it), table reads, log-ins, game reports and club counts.
local counter = 0
local threads = {}
function setup(thread)
  counter = counter + 1
  thread:set("id", counter)
  table.insert(threads, thread)
end

function init(args)
  n, posted, reports, bad = 0, 0, 0, 0
end

local kinds = {"post", "read", "login", "report", "read", "count", "read", "post"}
local headers = {["User-Agent"] = "VodurIziRezav", ["Content-Type"] = "application/x-www-form-urlencoded"}

function request()
  n = n + 1
  kind = kinds[(n % #kinds) + 1]
  local path, body = "/records", "gid=68"
  if kind == "post" then
    body = string.format("gid=68&nick=Soak%d&city=Reno&country=3-034&score=%d&R7=M&R8=5.7f&R9=%%23&R10=%%23*", id, n % 300)
  elseif kind == "login" then
    path, body = "/account", "nick=Bench1&&pw=secret1&&label0=0"
  elseif kind == "report" then
    path, body = "/statistics", "gid=68&R1=4&R2=0&R3=0&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"
  elseif kind == "count" then
    path, body = "/account", "label1=0"
  end
  return wrk.format("POST", path, headers, body)
end

function response(status, headers, text)
  if status ~= 200 then bad = bad + 1 return end
  if kind == "post" then posted = posted + 1 end
  if kind == "report" then reports = reports + 1 end
end

function done(summary, latency, requests)
  local p, r, b = 0, 0, 0
  for _, t in ipairs(threads) do
    p = p + t:get("posted"); r = r + t:get("reports"); b = b + t:get("bad")
  end
  io.write(string.format("soak: posted %d reports %d refused %d\n", p, r, b))
end
