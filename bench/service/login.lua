-- wrk: the log-in of one account (after the first, the password memory answers).
wrk.method = "POST"
wrk.body = "nick=Bench1&&pw=secret1&&label0=0"
wrk.headers["User-Agent"] = "VodurIziRezav"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
