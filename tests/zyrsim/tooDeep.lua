for _ = 1, 1001 do nest = {nest} end
